#include "platform/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <clocale>

namespace platform::ui {

namespace {

// The host and each library carry their own copy of this code, so the
// installed translator is found by name on the application object.
const QString kNome = QStringLiteral("korva_qt_translations");

}  // namespace

QString QtCatalogLanguage(int language)
{
    switch (language) {
    case 2: return QStringLiteral("es");
    case 3: return {};
    default: return QStringLiteral("pt_BR");
    }
}

void InstallQtTranslations(int language)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    const QString idioma = QtCatalogLanguage(language);
    // strerror() and the texts Qt takes from it; without the locale the
    // system's messages stay in English.
    const char* mensagens = language == 2 ? "es_ES.UTF-8" : language == 3 ? "C.UTF-8" : "pt_BR.UTF-8";
    std::setlocale(LC_MESSAGES, mensagens);
    auto* atual = app->findChild<QTranslator*>(kNome, Qt::FindDirectChildrenOnly);
    if (atual && atual->property("idioma").toString() == idioma)
        return;
    if (atual) {
        QCoreApplication::removeTranslator(atual);
        delete atual;
    }
    if (idioma.isEmpty())
        return;
    auto* tradutor = new QTranslator(app);
    // The translator outlives this library (the host's application owns it):
    // its texts must not point into the library's constants.
    tradutor->setObjectName(QString(kNome.constData(), kNome.size()));
    tradutor->setProperty("idioma", QString(idioma.constData(), idioma.size()));
    if (!tradutor->load(QStringLiteral("qt_") + idioma, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qWarning("Qt's translations for %s are missing", qPrintable(idioma));
        delete tradutor;
        return;
    }
    QCoreApplication::installTranslator(tradutor);
}

}  // namespace platform::ui
