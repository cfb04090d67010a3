#pragma once

#include <QString>

#include <mecab.h>

// MeCab's C interface, taken from its library (libmecab.so.2) at the first Japanese song rather
// than linked: no other song needs it, and the loaded library alone is 0.2 MiB of every
// overlay's resident memory. Loaded once per process and never unloaded; any thread.
struct MecabLibrary {
    decltype(&mecab_model_new) modelNew;
    decltype(&mecab_model_destroy) modelDestroy;
    decltype(&mecab_model_new_tagger) modelNewTagger;
    decltype(&mecab_model_new_lattice) modelNewLattice;
    decltype(&mecab_destroy) destroy;
    decltype(&mecab_lattice_destroy) latticeDestroy;
    decltype(&mecab_lattice_set_sentence2) latticeSetSentence;
    decltype(&mecab_parse_lattice) parseLattice;
    decltype(&mecab_lattice_get_bos_node) latticeBosNode;
    decltype(&mecab_strerror) lastError;

    // The library's functions; null when it cannot be loaded, with *error saying why.
    static const MecabLibrary* get(QString* error);
};
