#include "portrait_store.h"

#include "ui_resources.h"

namespace ardentide::ui {

PortraitStore::PortraitStore() {
    EnsureResources();
    for (int i = 0; i < kPortraitCount; ++i) {
        const auto portrait = static_cast<Portrait>(i);
        pictures_[static_cast<std::size_t>(i)].load(ResourcePath(portrait));
    }
}

const QPixmap& PortraitStore::Picture(Portrait portrait) const {
    return pictures_[static_cast<std::size_t>(portrait)];
}

QString PortraitStore::ResourcePath(Portrait portrait) {
    const std::string_view name = PortraitName(portrait);
    return QStringLiteral(":/portraits/%1.bmp")
        .arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

} // namespace ardentide::ui
