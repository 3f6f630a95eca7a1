#include "glbDecl.h"
