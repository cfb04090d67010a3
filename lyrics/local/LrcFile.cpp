/*
 * Finds .lrc files and turns them into text or timed lines. read goes through readText and that
 * through readBytes, and each passes on an absent result, so a failure is logged once, where it is
 * found. beside only finds a path and leaves opening it to the caller. Paths stay bytes up to the
 * system calls, so names that are not UTF-8 work too.
 */
#include "LrcFile.h"

#include "LocalLyricsNames.h"
#include "LyricsLog.h"
#include "LyricsText.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LrcFile {
namespace {

void logSkipped(const QByteArray& path, const QString& why)
{
    qCWarning(lyricsLog).noquote() << "skipped" << QFile::decodeName(path) << "because" << why;
}

// The file's bytes; absent when it is missing (silently) or unusable (with a log line).
std::optional<QByteArray> readBytes(const QByteArray& path)
{
    // Non-blocking, so a FIFO named like a lyrics file cannot stall the open.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // No such file, or a name that cannot exist: nothing to say.
        if (errno != ENOENT && errno != ENOTDIR && errno != ENAMETOOLONG)
            logSkipped(path, QString::fromLocal8Bit(std::strerror(errno)));
        return std::nullopt;
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat info {};
    // Asked of the open descriptor and not of the path, so the file tested is the file read.
    // Folders and FIFOs can be opened above and are turned away here.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        logSkipped(path, QStringLiteral("it is not a regular file"));
        return std::nullopt;
    }
    if (info.st_size > LyricsText::maxBytes) {
        logSkipped(path, QStringLiteral("it is larger than 1 MiB"));
        return std::nullopt;
    }
    // One byte more than fstat said tells a file that grew meanwhile.
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    // A single read may return fewer bytes than asked for, so the loop runs until the buffer is
    // full or the file ends. For a file of 100 bytes the buffer holds 101, and filled stops at 100
    // unless the file grew.
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            logSkipped(path, QString::fromLocal8Bit(std::strerror(errno)));
            return std::nullopt;
        }
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > info.st_size) {
        logSkipped(path, QStringLiteral("it changed while it was read"));
        return std::nullopt;
    }
    // Drops the uninitialized rest: the extra byte, and more if the file shrank since fstat.
    bytes.truncate(filled);
    return bytes;
}

} // namespace

std::optional<QString> readText(const QByteArray& path)
{
    const std::optional<QByteArray> bytes = readBytes(path);
    if (!bytes)
        return std::nullopt;
    return LyricsText::decode(*bytes);
}

LyricLines read(const QByteArray& path)
{
    const std::optional<QString> text = readText(path);
    if (!text)
        return {};
    LyricLines lines = LyricsText::syncedLines(*text);
    if (lines.isEmpty())
        logSkipped(path, QStringLiteral("it has no timed lines"));
    return lines;
}

std::optional<QByteArray> beside(const QByteArray& audioPath)
{
    const QByteArray exact = LocalLyricsNames::lrcBeside(audioPath);
    struct stat info {};
    // An exact match wins over names in another case and spares the folder scan.
    if (::stat(exact.constData(), &info) == 0)
        return exact;

    const qsizetype slash = exact.lastIndexOf('/');
    const QByteArray prefix = exact.first(slash + 1); // the folder with its "/", or nothing
    // Takes ".lrc" off again: "a/song.lrc" gives the prefix "a/" and the base "song".
    const QByteArray base = exact.sliced(slash + 1).chopped(4);
    DIR* dir = ::opendir(prefix.isEmpty() ? "." : prefix.constData());
    if (!dir)
        return std::nullopt;
    std::optional<QByteArray> name;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView candidate(entry->d_name);
        // readdir has no fixed order, so the smallest name is kept: "song.LRC" wins over
        // "song.Lrc" because "R" sorts before "r". The name is copied, since the next readdir may
        // overwrite the entry.
        if (LocalLyricsNames::isLrcFor(candidate, base) && (!name || candidate < QByteArrayView(*name)))
            name = candidate.toByteArray();
    }
    ::closedir(dir);
    if (!name)
        return std::nullopt;
    return prefix + *name;
}

} // namespace LrcFile
