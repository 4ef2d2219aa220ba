#ifndef VANDELOR_PROJECTFONT_H
#define VANDELOR_PROJECTFONT_H

class CProject;

// The chart's label font of a project just loaded: a description the toolkit
// cannot use gives way to the system's default GUI font. Lives beside the
// frame because the model knows no fonts.
namespace ProjectFont
{
// True when TextFont was replaced.
bool ReplaceUnusable(CProject& project);
}

#endif
