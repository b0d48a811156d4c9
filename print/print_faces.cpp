/*
 * Resolves typefaces to fonts once, in the constructor, then answers measurements in ems and hands
 * out fonts at painting sizes. Each query goes through found(), so a face not given to the
 * constructor throws rather than being looked up late. Character widths and sized fonts are cached
 * on first use inside const methods without a lock, so one object must not be used by two threads
 * at once.
 */
#include "print/print_faces.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <mutex>

#include "print/font_mapping.h"

namespace krb::print {
namespace {

// Fonts are measured at this many pixels per em, unhinted.
constexpr double kEm = 1000;

// The derived face of that family and weight beside the program
// ("KanrobePGothic-Bold.otf"), added to the application's fonts when it is
// there and not yet added: each is some 20 MB read whole.
void addDerivedFace(const QString& family, bool bold) {
    // Shared by every PrintFaces in the process. The lock spans both the check and the append, so
    // two threads cannot add the same file twice.
    static std::mutex added;
    static QStringList files;
    const QString file = QDir(QString::fromStdString(derivedFontsFolder()))
                             .filePath(QString(family).remove(' ') + (bold ? "-Bold.otf" : "-Regular.otf"));
    const std::lock_guard lock(added);
    if (!files.contains(file) && QFile::exists(file)) {
        QFontDatabase::addApplicationFont(file);
        files.append(file);
    }
}

// The font the mapping prints for the typeface; the typeface itself when
// the mapping has none.
QString mappedFamily(const std::string& typeface) {
    for (const auto& [planned, font] : mappedTypefaces())
        if (planned == typeface) return QString::fromStdString(font);
    return QString::fromStdString(typeface);
}

QFont plainFont(const QString& family, bool bold) {
    QFont font(family);
    font.setBold(bold);
    // advance() measures each character alone, so pair kerning would not be in its widths.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without NoFontMerging Qt would fill in missing glyphs from some other font.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    return font;
}

}  // namespace

PrintFaces::PrintFaces(const std::vector<pages::Face>& faces) {
    const QStringList families = QFontDatabase::families();
    for (const pages::Face& face : faces) {
        // The plan's own typeface where the system has it (Windows), else its mapped font.
        QString family = QString::fromStdString(face.name);
        if (!families.contains(family, Qt::CaseInsensitive)) {
            family = mappedFamily(face.name);
            addDerivedFace(family, face.bold);
        }
        QFont font = plainFont(family, face.bold);
        // The families are read afresh because addDerivedFace may have just added one. QFontInfo
        // tells what Qt really resolved, which can be a substitute under another name.
        if (!QFontDatabase::families().contains(family, Qt::CaseInsensitive) ||
            QFontInfo(font).family().compare(family, Qt::CaseInsensitive) != 0) {
            const std::string folder = derivedFontsFolder();
            throw PdfError(PdfFailure::MissingFace,
                           "the font " + family.toStdString() + " for the typeface " + face.name +
                               " was not found (looked in " + (folder.empty() ? "share/kanrobe/fonts" : folder) +
                               " and among the system's fonts)");
        }
        // At 1000 pixels per em, dividing by kEm gives ems: an advance of 500 pixels is 0.5.
        QFont measured = font;
        measured.setPixelSize(static_cast<int>(kEm));
        const bool boldless = face.bold && !QFontDatabase::styles(family).contains(QStringLiteral("Bold"));
        // emplace keeps the first entry when a face is listed twice.
        found_.emplace(face, Found{QRawFont::fromFont(measured), boldless, {}});
    }
}

const PrintFaces::Found& PrintFaces::found(const pages::Face& face) const {
    const auto it = found_.find(face);
    if (it == found_.end()) throw PdfError(PdfFailure::MissingFace, "the typeface " + face.name + " was not looked up");
    return it->second;
}

double PrintFaces::advance(const pages::Face& face, char32_t c) const {
    const Found& f = found(face);
    // Widths are kept in ems, so one entry per character serves every size.
    if (const auto it = f.advances.find(c); it != f.advances.end()) return it->second;
    const QList<quint32> glyphs = f.raw.glyphIndexesForString(QString::fromUcs4(&c, 1));
    double ems = 0;
    if (!glyphs.isEmpty()) {
        const QList<QPointF> advances =
            f.raw.advancesForGlyphIndexes(glyphs, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics);
        // One character may map to several glyphs, whose advances add up; with no glyphs the width
        // stays 0.
        for (const QPointF& a : advances) ems += a.x() / kEm;
    }
    f.advances.emplace(c, ems);
    return ems;
}

bool PrintFaces::emboldened(const pages::Face& face) const { return found(face).emboldened; }

double PrintFaces::ascent(const pages::Face& face) const { return found(face).raw.ascent() / kEm; }

double PrintFaces::descent(const pages::Face& face) const { return found(face).raw.descent() / kEm; }

const QRawFont& PrintFaces::rawFont(const pages::Face& face, double pixels) const {
    const Found& f = found(face);
    // A new entry starts as a copy of the 1000-pixel font and is resized just once. Map nodes do
    // not move, so a returned reference stays valid as further sizes are added.
    auto [it, added] = f.sized.try_emplace(pixels, f.raw);
    if (added) it->second.setPixelSize(pixels);
    return it->second;
}

}  // namespace krb::print
