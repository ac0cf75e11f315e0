// The engine reaching up into the request layer: the layering check must refuse this.
#include "BlockWriter.h"
