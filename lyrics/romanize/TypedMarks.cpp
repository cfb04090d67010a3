#include "TypedMarks.h"

namespace TypedMarks {

QString of(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'ʹ': // the soft sign in BGN/PCGN
        case u'ʺ': // the hard sign, and Ukrainian's apostrophe
        case u'ˌ': // ICU's mark for a Kazakh or Tatar letter written with a Russian one
            break;
        case u'ʼ': // Hebrew alef, Ukrainian's apostrophe as the standard writes it
        case u'ʻ': // Hebrew ayin
        case u'ʾ': // Arabic hamza
        case u'ʿ': // Arabic ayn
        case u'΄': // Greek's tonos where a vowel was elided (Σ΄αγαπώ)
            out += u'\'';
            break;
        default: out += c;
        }
    }
    return out;
}

} // namespace TypedMarks
