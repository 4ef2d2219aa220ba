/*
 * Keeps the registered host in one pointer; Get gives null until Set is called.
 */
#include "ProjectHost.h"

namespace
{
CProjectHost* s_host = nullptr;
}

void CProjectHost::Set(CProjectHost* host)
{
    s_host = host;
}

CProjectHost* CProjectHost::Get()
{
    return s_host;
}
