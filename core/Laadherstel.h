#pragma once
// The mending a load hands the data set it read, apart from the grade file
// and its readers, which both name it.

struct AdmMain;

// What a load does to the data set it read before that replaces the
// caller's: the grade processing's mending of values that do not fit their
// grades (termsheet/Cijferverwerking.h, GeladenHerstellen), which lives above
// core and is handed down by whoever loads. None: the data set as the file
// holds it, which is what the format itself is tested with.
using Laadherstel = void (*)(AdmMain&);
