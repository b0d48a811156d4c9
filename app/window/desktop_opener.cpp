#include "app/window/desktop_opener.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "app/window/qt_text.h"
#include "platform/settings_folder.h"
#include "print/font_mapping.h"

namespace krb::window {

// The workbook opens all the same when the mapping cannot be written.
QString installedFontMapping() {
    const QString folder = qt(platform::userCacheFolder());
    if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
    const QString path = QDir(folder).filePath("fonts.conf");
    try {
        print::installFontconfigFile(path.toStdString());
    } catch (const std::exception&) {
        return {};
    }
    return path;
}

bool openWithFontMapping(const QString& path) {
    // The opener passes this program's environment on; it holds the mapping
    // only while the opener starts, not for this program's own fonts.
    const QString mapping = installedFontMapping();
    const bool had = qEnvironmentVariableIsSet("FONTCONFIG_FILE");
    const QByteArray before = qgetenv("FONTCONFIG_FILE");
    if (!mapping.isEmpty()) qputenv("FONTCONFIG_FILE", QFile::encodeName(mapping));
    const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (had) qputenv("FONTCONFIG_FILE", before);
    else qunsetenv("FONTCONFIG_FILE");
    return opened;
}

}  // namespace krb::window
