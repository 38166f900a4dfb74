#include "fit/passivity.h"
