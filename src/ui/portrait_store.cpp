#include "portrait_store.h"

#include "ui_resources.h"

namespace ardentide::ui {

PortraitStore::PortraitStore() {
    EnsureResources();
}

const QPixmap& PortraitStore::Picture(Portrait portrait) const {
    const auto i = static_cast<std::size_t>(portrait);
    if (!read_[i]) {
        read_[i] = true;
        pictures_[i].load(ResourcePath(portrait));
    }
    return pictures_[i];
}

QString PortraitStore::ResourcePath(Portrait portrait) {
    const std::string_view name = PortraitName(portrait);
    return QStringLiteral(":/portraits/%1.bmp")
        .arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

} // namespace ardentide::ui
