#include "contactevents.h"

// The class is declared whole in its header; its signals' bodies and
// meta-object, which moc writes, are compiled here.
#include "moc_contactevents.cpp"
