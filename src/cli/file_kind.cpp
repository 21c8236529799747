/*
 * Stats the path before a command opens it and, for anything but a regular file, prints a message
 * chosen by file type; the true result tells the caller to stop.
 */
#include "file_kind.h"

#include "common/report.h"
#include "messages.h"
#include "stores/source.h"
#include "words.h"

#include <sys/stat.h>

namespace ardentide::cli {

bool RefuseNonFile(const std::string& path, std::ostream& err) {
    // Comes before stat, which would take an address for a file name.
    if (SourceKindOf(path) != SourceKind::File)
        return false;
    // stat, not open: it follows a link to a file as a load does, and never waits on a pipe.
    struct stat info {};
    // Any failure of stat passes, not just a missing path: a folder that may not be searched, say,
    // is left for the load to report.
    if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode))
        return false;
    const QString name = Q(Quoted(path));
    QString what;
    if (S_ISDIR(info.st_mode))
        what = Words::tr("%1 is a folder, not a file; give the path of a save state.").arg(name);
    else if (S_ISFIFO(info.st_mode))
        what =
            Words::tr("%1 is a named pipe, not a file; give the path of a save state.").arg(name);
    else if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        what = Words::tr("%1 is a device, not a file; give the path of a save state.").arg(name);
    else if (S_ISSOCK(info.st_mode))
        what = Words::tr("%1 is a socket, not a file; give the path of a save state.").arg(name);
    else
        what = Words::tr("%1 is not a file; give the path of a save state.").arg(name);
    Message(err, Utf8(what));
    return true;
}

} // namespace ardentide::cli
