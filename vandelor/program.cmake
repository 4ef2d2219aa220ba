# The main program (placeholder until start-up lands).
