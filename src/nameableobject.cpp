// Everything of NameableObject is inline: names are read on every node execution.
#include "nameableobject.h"
