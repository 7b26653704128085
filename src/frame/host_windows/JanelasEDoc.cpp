#include "src/frame/host_windows/JanelasEDoc.h"

#include "host/host_api.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Form.h"
#include "src/edocs/U_eDoc.h"
#include "src/foundation/data/ClausulaIn.h"

#include <QRegularExpression>

#include <memory>
#include <type_traits>

namespace korva::janelas_hospedeiro {

void AbreGerenciadorRomaneio(void* /*reserved*/, bool /*Modal*/)
{
    QString texto;
    if (!platform::ui::InputQuery(QStringLiteral("Gerenciador e-Doc"), QStringLiteral("Romaneio(s), separados por vírgula:"),
                                  texto))
        return;
    QList<qint64> romaneios;
    for (const QString& parte : texto.split(QRegularExpression(QStringLiteral("[,; ]+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 numero = parte.toLongLong(&ok);
        if (!ok)
            throw platform::Exception(QStringLiteral("Romaneio inválido: ") + parte);
        romaneios << numero;
    }
    korva::LimpaClausulaIn(14);
    for (const qint64 numero : romaneios)
        korva::InsereClausulaIn(14, double(numero));
    std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
    janela->gerenciarRomaneio();
}

void AbreGerenciadorOrdemCompra(void* /*reserved*/, bool /*Modal*/)
{
    QString texto;
    if (!platform::ui::InputQuery(QStringLiteral("Gerenciador e-Doc"), QStringLiteral("Ordem de compra de gado:"), texto))
        return;
    bool ok = false;
    const int ordem = texto.trimmed().toInt(&ok);
    if (!ok)
        throw platform::Exception(QStringLiteral("Ordem de compra inválida: ") + texto);
    std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
    janela->gerenciarOrdemCompra(ordem);
}

namespace {

// Numbers typed one after the other (",", ";" or blanks between them).
QList<qint64> NumerosDigitados(const QString& Texto, const QString& Nome)
{
    QList<qint64> numeros;
    for (const QString& parte : Texto.split(QRegularExpression(QStringLiteral("[,; ]+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 numero = parte.toLongLong(&ok);
        if (!ok)
            throw platform::Exception(Nome + QStringLiteral(" inválido: ") + parte);
        numeros << numero;
    }
    return numeros;
}

}  // namespace

void AbreGerenciadorCTe(void* /*reserved*/, bool /*Modal*/)
{
    QString texto;
    if (!platform::ui::InputQuery(QStringLiteral("Gerenciador e-Doc"), QStringLiteral("CTe(s) (ID), separados por vírgula:"),
                                  texto))
        return;
    const QList<qint64> ctes = NumerosDigitados(texto, QStringLiteral("CTe"));
    korva::LimpaClausulaIn(15);
    for (const qint64 id : ctes)
        korva::InsereClausulaIn(15, double(id));
    std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
    janela->gerenciarCTe();
}

void AbreGerenciadorViagem(void* /*reserved*/, bool /*Modal*/)
{
    QString texto;
    if (!platform::ui::InputQuery(QStringLiteral("Gerenciador e-Doc"), QStringLiteral("Viagem(ns), separadas por vírgula:"),
                                  texto))
        return;
    const QList<qint64> viagens = NumerosDigitados(texto, QStringLiteral("Viagem"));
    korva::LimpaClausulaIn(14);
    for (const qint64 id : viagens)
        korva::InsereClausulaIn(14, double(id));
    std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
    janela->gerenciarViagem();
}

static_assert(std::is_same_v<decltype(&AbreGerenciadorCTe), korva::host::FormExportFn>);
static_assert(std::is_same_v<decltype(&AbreGerenciadorViagem), korva::host::FormExportFn>);

void AbreGerenciadorMDFe(void* /*reserved*/, bool /*Modal*/)
{
    QString texto;
    if (!platform::ui::InputQuery(QStringLiteral("Gerenciador e-Doc"), QStringLiteral("MDF-e(s), separados por vírgula:"),
                                  texto))
        return;
    const QList<qint64> manifestos = NumerosDigitados(texto, QStringLiteral("MDF-e"));
    korva::LimpaClausulaIn(16);
    for (const qint64 id : manifestos)
        korva::InsereClausulaIn(16, double(id));
    std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
    janela->gerenciarMDFe();
}

void AbreGerenciadorNotaFiscal(void* /*reserved*/, bool /*Modal*/)
{
    QString texto;
    if (!platform::ui::InputQuery(QStringLiteral("Gerenciador e-Doc"), QStringLiteral("Nota fiscal (ID):"), texto))
        return;
    bool ok = false;
    const int id = texto.trimmed().toInt(&ok);
    if (!ok)
        throw platform::Exception(QStringLiteral("Nota fiscal inválida: ") + texto);
    std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
    janela->gerenciarNFe(id);
}

static_assert(std::is_same_v<decltype(&AbreGerenciadorNotaFiscal), korva::host::FormExportFn>);

void AbreGerenciadorNFSe(void* /*reserved*/, bool /*Modal*/)
{
    QString texto;
    if (!platform::ui::InputQuery(QStringLiteral("Gerenciador e-Doc"), QStringLiteral("NFS-e(s) (ID), separadas por vírgula:"),
                                  texto))
        return;
    const QList<qint64> notas = NumerosDigitados(texto, QStringLiteral("NFS-e"));
    // Not key 1: the page's actions put their selection there.
    korva::LimpaClausulaIn(17);
    for (const qint64 id : notas)
        korva::InsereClausulaIn(17, double(id));
    std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
    janela->gerenciarNFSe(17);
}

static_assert(std::is_same_v<decltype(&AbreGerenciadorNFSe), korva::host::FormExportFn>);
static_assert(std::is_same_v<decltype(&AbreGerenciadorMDFe), korva::host::FormExportFn>);
static_assert(std::is_same_v<decltype(&AbreGerenciadorRomaneio), korva::host::FormExportFn>);
static_assert(std::is_same_v<decltype(&AbreGerenciadorOrdemCompra), korva::host::FormExportFn>);
static_assert(std::is_same_v<decltype(&AbreGerenciadorMDFe), korva::host::FormExportFn>);

}  // namespace korva::janelas_hospedeiro
