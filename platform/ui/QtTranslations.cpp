#include "platform/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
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
    // Month and day names, the file types of the file dialog: the interface's
    // language whatever the machine's locale (numbers are formatted by the
    // system's own formatter, never by Qt's locale).
    QLocale::setDefault(language == 2   ? QLocale(QLocale::Spanish, QLocale::Spain)
                        : language == 3 ? QLocale(QLocale::English, QLocale::UnitedStates)
                                        : QLocale(QLocale::Portuguese, QLocale::Brazil));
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

namespace {

// Qt texts its catalogs leave in English (the file dialog's "Folder").
class ComplementoQt : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        if (QLatin1String(context) != QLatin1String("QAbstractFileIconProvider"))
            return {};
        const bool espanhol = QLocale().language() == QLocale::Spanish;
        if (QLocale().language() != QLocale::Portuguese && !espanhol)
            return {};
        static const struct {
            const char* origem;
            const char* portugues;
            const char* espanhol;
        } textos[] = {
            {"Folder", "Pasta", "Carpeta"},     {"File Folder", "Pasta de arquivos", "Carpeta de archivos"},
            {"Drive", "Unidade", "Unidad"},     {"File", "Arquivo", "Archivo"},
            {"Shortcut", "Atalho", "Acceso directo"}, {"Alias", "Atalho", "Alias"},
            {"%1 File", "Arquivo %1", "Archivo %1"},
        };
        (void)disambiguation;
        (void)n;
        for (const auto& t : textos)
            if (qstrcmp(source, t.origem) == 0)
                return QString::fromUtf8(espanhol ? t.espanhol : t.portugues);
        return {};
    }
};

}  // namespace

void InstallQtTextComplements()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<QTranslator*>(QStringLiteral("korva_qt_complementos"), Qt::FindDirectChildrenOnly))
        return;
    auto* complemento = new ComplementoQt;
    complemento->setParent(app);
    complemento->setObjectName(QStringLiteral("korva_qt_complementos"));
    QCoreApplication::installTranslator(complemento);
}

}  // namespace platform::ui
