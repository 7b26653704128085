// The EPEC control and its alert, the FS-DA permission and the disabled mode
// entry, and the window's small operations (manager numbering, slaughter
// appraisal check, commitment term, access-key popup).
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/SQLeDoc.h"
#include "src/edocs/U_eDocContingenciaEPEC.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/printing/api/DocumentosViagem.h"
#include "src/printing/api/ImpressaoDocumentos.h"

#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

#include <memory>

using namespace korva::edoc;

namespace {
const QString kDesabilitado = QStringLiteral(" (Desabilitado)");
}

// Loads the company's EPEC parameters if they are not open yet, lets the rule decide, and applies
// the outcome to the stand-by timer. While Q_Parametros stays open, later calls reuse its row and
// do not look at the company of the current document again.
void TF_eDoc::HabilitarControleContingenciaEPEC(bool Habilitar)
{
    if (!Q_Parametros.Active()) {
        platform::db::Query* documentos = retornaQueryDocumento();
        Q_Parametros.ParamByName("CODIGO_EMPRESA")->SetValue(documentos ? documentos->FieldByName("CODIGO_EMPRESA")->Value()
                                                                         : QVariant());
        Q_Parametros.Open();
    }
    // Without a parameter row both values are 0, and the rule still gets to decide on them.
    const int ativa = Q_Parametros.IsEmpty() ? 0 : Q_Parametros.FieldByName("ATIVA_CONTROLE_EPEC")->AsInteger();
    const int intervalo = Q_Parametros.IsEmpty() ? 0 : Q_Parametros.FieldByName("CONTROLE_EPEC_INTERVALO")->AsInteger();
    const ControleEpec controle = ControleContingenciaEpec(Habilitar, ativa, intervalo, TimerStandBy.interval());
    if (!controle.recusa.isEmpty()) {
        // Stopped before the message appears, because a running timer can still fire while a modal
        // box is open.
        TimerStandBy.stop();
        platform::ui::MessageDlg(controle.recusa, platform::ui::mtWarning, {platform::ui::mbOK});
        platform::Abort();
    }
    // The interval is set before the start, so the first wait already has the new length.
    TimerStandBy.setInterval(controle.intervaloMs);
    if (controle.ativo)
        TimerStandBy.start();
    else
        TimerStandBy.stop();
}

// Refreshes the alert with the number of pending documents. It does so only for emission code 1
// with the EPEC control switched on; in other cases it returns early and leaves the panel as it
// was. TimerStandByTimer calls it on each tick.
void TF_eDoc::TrataIndicadoresContingencia(const TFormaEmissao& Forma_Emissao)
{
    if (!Q_Parametros.Active()) {
        platform::db::Query* documentos = retornaQueryDocumento();
        Q_Parametros.ParamByName("CODIGO_EMPRESA")->SetValue(documentos ? documentos->FieldByName("CODIGO_EMPRESA")->Value()
                                                                         : QVariant());
        Q_Parametros.Open();
    }
    if (Forma_Emissao.codigo != 1 || Q_Parametros.IsEmpty()
        || Q_Parametros.FieldByName("ATIVA_CONTROLE_EPEC")->AsInteger() != 1)
        return;
    const int pendentes =
        korva::sql::Valor(SQLPendentesEpec(), {{"CODIGO_EMPRESA", Q_Parametros.FieldByName("CODIGO_EMPRESA")->Value()}})
            .toInt();
    lblTextoDocumentosPendentes->setText(TextoDocumentosPendentes(pendentes));
    // The panel shows and reacts only while something is pending; a count of 0 hides it again.
    pnlAlerta->setVisible(pendentes > 0);
    pnlAlerta->setEnabled(pendentes > 0);
}

void TF_eDoc::TimerStandByTimer() { TrataIndicadoresContingencia(retornaFormaEmissaoNFe()); }

// Gives the status button back and stops the timer, which makes a repeating timer act as a single
// delay.
void TF_eDoc::TimerAtualizaStatusTimer()
{
    btnAtualizaStatus->setEnabled(true);
    TimerAtualizaStatus.stop();
}

// Only a value of 1 permits; a null result counts as no permission.
bool TF_eDoc::permiteContingenciaFSDA(const QVariant& CodigoEmpresa)
{
    const QVariant permite = korva::sql::Valor(SQLPermiteFSDA(), {{"CODIGO_EMPRESA", CodigoEmpresa}});
    return !permite.isNull() && permite.toInt() == 1;
}

// Marks one entry as disabled, and does nothing when FS-DA is permitted. It works in one direction
// only: Desabilitar = false leaves the entry alone and does not restore it. The data value 1
// records that an entry is already marked, so repeated calls do not add the suffix twice.
void TF_eDoc::desabilitarItemCombo(QComboBox* Combo, int Indice, bool Desabilitar)
{
    if (!Combo || vPermiteContigenciaFSDA || Indice >= Combo->count() || !Desabilitar
        || Combo->itemData(Indice).toInt() == 1)
        return;
    if (Combo->currentIndex() == Indice && Combo == comboModo)
        comboTag_ = -1;
    Combo->setItemData(Indice, 1);
    Combo->setItemText(Indice, Combo->itemText(Indice) + kDesabilitado);
    // The grey is only a colour: Qt still lets the entry be chosen, and the 1 in its data is what
    // tells it apart.
    Combo->setItemData(Indice, QColor(Qt::gray), Qt::ForegroundRole);
}

bool TF_eDoc::possuiApuracaoSigSifFechada(int IdOrdemCompraGado)
{
    return korva::sql::Valor(SQLApuracaoSigSifFechada(), {{"ID_ORDEM_COMPRA_GADO", IdOrdemCompraGado}}).toInt() > 0;
}

// Accepts four document types in any letter case; another type gives an empty text without a
// request. "NFe" becomes the path "/ManagerAPIWeb/nfe/modo?GetConfig=1", and only the
// NumeroAutomatico line of the answer is returned.
QString TF_eDoc::consultarConfiguracaoManager(const QString& TipoDocumento)
{
    const QString tipo = TipoDocumento.toUpper();
    if (tipo != QLatin1String("NFCE") && tipo != QLatin1String("NFE") && tipo != QLatin1String("CTE")
        && tipo != QLatin1String("MDFE"))
        return {};
    const QString resposta =
        cliente_.Get(QStringLiteral("/ManagerAPIWeb/") + tipo.toLower() + QStringLiteral("/modo?GetConfig=1"));
    return ValorDaLinha(resposta, QStringLiteral("NumeroAutomatico"));
}

// Needs a configured document and at least one load list. A missing document is reported; an empty
// list ends the action without a message, before the button is touched.
void TF_eDoc::btnTermoCompromissoClick()
{
    if (!Q_ParametrosVendas.Active()) {
        platform::db::Query* documentos = retornaQueryDocumento();
        Q_ParametrosVendas.ParamByName("CODIGO_EMPRESA")
            ->SetValue(documentos ? documentos->FieldByName("CODIGO_EMPRESA")->Value() : QVariant());
        Q_ParametrosVendas.Open();
    }
    if (Q_ParametrosVendas.IsEmpty() || Q_ParametrosVendas.FieldByName("ID_DOCUMENTO_TERMO_COMPROMISSO")->IsNull()) {
        platform::ui::MessageDlg(QStringLiteral("É necessário parametrizar o documento referente ao Termo de "
                                                "Compromisso nos Parâmetros Comerciais aba Faturamento. Verifique!"),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return;
    }
    const QString romaneios = RomaneiosDoTermo();
    if (romaneios.isEmpty())
        return;
    // Off while it prints; back as it was.
    const bool habilitado = btnTermoCompromisso->isEnabled();
    btnTermoCompromisso->setEnabled(false);
    // The guard also runs when printing throws, so the button cannot stay off after a failure.
    const auto volta = qScopeGuard([this, habilitado] { btnTermoCompromisso->setEnabled(habilitado); });
    // The model's list parameter SEQUENCIAL_ROMANEIO takes one load list a line.
    korva::impressao::ImpressaoDocumentosRegistrada().ImprimeDocumentoSemTela(
        Q_ParametrosVendas.FieldByName("ID_DOCUMENTO_TERMO_COMPROMISSO")->AsFloat(),
        {{QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneios}});
}

// Key 1 is emptied before the selection is made and the query opened, so what it held before is
// lost. configurarUnidadeTributadaManager reads the same key and depends on what was put there
// last.
QString TF_eDoc::RomaneiosDoTermo()
{
    korva::LimpaClausulaIn(1);
    selecionarNotasRomaneio();
    QStringList romaneios;
    const auto q = korva::sql::Abre(SQLRomaneiosDasNotas());
    for (q->First(); !q->Eof(); q->Next())
        romaneios << q->Fields(0)->AsString();
    // The separator goes only between entries: 10 and 11 give "10\r\n11". With no rows the text is
    // empty, which the caller takes as nothing to print.
    return romaneios.join(QStringLiteral("\r\n"));
}

// Builds a body of name=value lines, encodes it as a whole and posts it. The answer goes back
// unchecked, so the caller has to look for an error in it.
QString TF_eDoc::enviarEmailNFeNFCe(const QString& EmailDestinatario, const QString& ChaveNota, bool NFe)
{
    const QString linhas = QStringLiteral("EmailDestinatario=") + EmailDestinatario + QStringLiteral("\r\nChaveNota=")
                           + ChaveNota + QStringLiteral("\r\n");
    return cliente_.Post(NFe ? QStringLiteral("/ManagerAPIWeb/nfe/email") : QStringLiteral("/ManagerAPIWeb/nfce/email"),
                         {CodificaUrl(linhas)});
}

// The EPEC dialog opens only from normal mode; the comparison ignores letter case.
void TF_eDoc::btnContingenciaClick()
{
    if (retornaFormaEmissaoNFe().descricao.toUpper() != QLatin1String("NORMAL")) {
        platform::ui::MessageDlg(QStringLiteral("A forma de emissão deve estar no Modo Normal para realizar as "
                                                "transmissões. Por Favor Verifique"),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return;
    }
    // The dialog receives this window by reference, and the local owner destroys it when the click
    // ends.
    auto dialogo = std::make_unique<TF_eDocContingenciaEPEC>(*this);
    dialogo->ShowModal();
}

void TF_eDoc::DBText4Click() { ppChaveAcesso->popup(QCursor::pos()); }

// Copies the key of the row the cursor is on. Active() is tested before IsEmpty(), and with a
// closed or empty query the clipboard keeps its content.
void TF_eDoc::CopiarChaveAcesso1Click()
{
    if (Q_NFe.Active() && !Q_NFe.IsEmpty())
        platform::ui::Dialogs().SetClipboardText(Q_NFe.FieldByName("CHAVE_ACESSO")->AsString());
}
