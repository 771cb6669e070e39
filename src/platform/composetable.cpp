/*
 * Sets one environment variable; setenv's final 0 preserves an existing value.
 */
#include "platform/composetable.h"

#include <cstdlib>

void skipComposeTable() { setenv("XCOMPOSEFILE", EMPTY_COMPOSE_TABLE, 0); }
