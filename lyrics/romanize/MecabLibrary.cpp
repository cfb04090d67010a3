/*
 * Loads MeCab at run time and fills a table of its C functions, once per process. get() triggers
 * the load on its first call and then answers from the same static result, whether that was a full
 * table or an error.
 */
#include "MecabLibrary.h"

#include <QLibrary>

namespace {

// The functions may be used only when error is empty; otherwise some or all of them are null.
struct Loaded {
    MecabLibrary functions{};
    QString error; // empty when every function was found
};

// Function is deduced from the table's field, so the cast follows the signature in mecab.h. Only
// the first error is kept.
template <typename Function>
void resolve(QLibrary& library, const char* name, Function*& function, QString& error)
{
    function = reinterpret_cast<Function*>(library.resolve(name));
    if (!function && error.isEmpty())
        error = library.errorString();
}

// The QLibrary is local, but its destructor does not unload the library, so the pointers outlive
// it.
Loaded load()
{
    Loaded loaded;
    // The soname, as the Debian package installs it; MeCab's C interface has not changed since.
    QLibrary library(QStringLiteral("mecab"), 2);
    if (!library.load()) {
        loaded.error = library.errorString();
        return loaded;
    }
    MecabLibrary& f = loaded.functions;
    resolve(library, "mecab_model_new", f.modelNew, loaded.error);
    resolve(library, "mecab_model_destroy", f.modelDestroy, loaded.error);
    resolve(library, "mecab_model_new_tagger", f.modelNewTagger, loaded.error);
    resolve(library, "mecab_model_new_lattice", f.modelNewLattice, loaded.error);
    resolve(library, "mecab_destroy", f.destroy, loaded.error);
    resolve(library, "mecab_lattice_destroy", f.latticeDestroy, loaded.error);
    resolve(library, "mecab_lattice_set_sentence2", f.latticeSetSentence, loaded.error);
    resolve(library, "mecab_parse_lattice", f.parseLattice, loaded.error);
    resolve(library, "mecab_lattice_get_bos_node", f.latticeBosNode, loaded.error);
    resolve(library, "mecab_strerror", f.lastError, loaded.error);
    return loaded;
}

} // namespace

const MecabLibrary* MecabLibrary::get(QString* error)
{
    // Initialised under the language's own guard, so threads that arrive together wait for one
    // load. A failure is final for the process.
    static const Loaded loaded = load();
    if (!loaded.error.isEmpty()) {
        *error = loaded.error;
        return nullptr;
    }
    return &loaded.functions;
}
