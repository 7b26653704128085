// Small routines around trips, romaneios and manifests: the MDF-e tab beside
// a romaneio or trip that has a manifest, the open-manifest test of a
// cancellation, the MDF-e mode switch, the billing-date check of the
// romaneio's invoices, the chosen printer and the romaneio export.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/mdfe/RegrasPaginaMDFe.h"
#include "src/edocs/mdfe/SQLPaginaMDFe.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/RotinasControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QTabWidget>
#include <QTextEdit>

using namespace korva::edoc;

namespace {
const QColor kPreto(Qt::black);
}  // namespace

// Probes for a manifest first; only when one exists does habilitaEdocViagem load it. With no row,
// Q_MDFe and the tab stay as they were.
void TF_eDoc::verificaDocumentosViagem(int SequencialRomaneio, double IdViagem)
{
    Q_VerificaFatVia_MDFe.Close();
    Q_VerificaFatVia_MDFe.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsInteger(SequencialRomaneio);
    Q_VerificaFatVia_MDFe.ParamByName(QStringLiteral("ID_CTE_VIAGEM"))->SetAsFloat(IdViagem);
    Q_VerificaFatVia_MDFe.Open();
    if (!Q_VerificaFatVia_MDFe.IsEmpty())
        habilitaEdocViagem(SequencialRomaneio, IdViagem);
}

void TF_eDoc::habilitaEdocViagem(int sequencial_romaneio, double id_cte_viagem)
{
    Q_MDFe.Close();
    // Q_MDFe takes over the text of Q_MDFeRomaneioViagem, so the MDF-e tab shows this result
    // through its usual query. The text must be in place before the parameters are bound, and it
    // remains there afterwards.
    Q_MDFe.SQL().SetText(Q_MDFeRomaneioViagem.SQL().Text());
    Q_MDFe.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsInteger(sequencial_romaneio);
    Q_MDFe.ParamByName(QStringLiteral("ID_CTE_VIAGEM"))->SetAsFloat(id_cte_viagem);
    Q_MDFe.Open();
    // This only ever shows the tab; hiding it is not done here.
    if (!Q_MDFe.IsEmpty())
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheetMDFe), true);
}

void TF_eDoc::Q_ViagemAfterScroll()
{
    // On the romaneio page the romaneio's own row change looks them up.
    if (PaginaVisivel(TabSheetRomaneio) || !Q_Viagem.Active() || Q_Viagem.IsEmpty()
        || !Q_Viagem.FindField(QStringLiteral("ID_CTE_VIAGEM")))
        return;
    // Row changes can repeat for the same trip, so the id is compared with the last one looked up.
    // Scrolling over trips 10, 10 and 12 runs two lookups, not three.
    const int viagem = int(Q_Viagem.FieldByName(QStringLiteral("ID_CTE_VIAGEM"))->AsInteger());
    if (viagem == v_sequencial_viagem_selecionada)
        return;
    // Stored before the lookup, so a lookup that raises is not repeated until another trip is
    // selected.
    v_sequencial_viagem_selecionada = viagem;
    // Zero stands in the romaneio's place because the search here is by trip alone.
    verificaDocumentosViagem(0, viagem);
}

// Binds both keys, so one query serves CT-e and invoice. No row means the document is in no
// manifest and gives false.
bool TF_eDoc::documentoEmMDFeAtivo(double IdCte, double IdNotaFiscal)
{
    Q_MDFeDocumentos.Close();
    Q_MDFeDocumentos.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsFloat(IdNotaFiscal);
    Q_MDFeDocumentos.ParamByName(QStringLiteral("ID_CTE"))->SetAsFloat(IdCte);
    Q_MDFeDocumentos.Open();
    // The first row decides.
    return !Q_MDFeDocumentos.IsEmpty()
           && MDFeAtivo(Q_MDFeDocumentos.FieldByName(QStringLiteral("SITUACAO_MDFE"))->AsString());
}

// Asks the manager for the new mode and adapts the tab to the reply. Standard exceptions end in
// the error box here, so the caller gets no signal of failure.
void TF_eDoc::alterarModoMDFe(const QString& Modo)
{
    try {
        RichProgresso->clear();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), kPreto);
        // The mode goes as the tab names it: "NORMAL" or "CONTINGENCIA".
        const QString resposta = cliente_.Get(QStringLiteral("/ManagerAPIWeb/mdfe/modo?Modo=") + Modo);
        exibirLog(QStringLiteral("recuperando retorno ..."), kPreto);
        // Both checks come before any change on screen: if either raises, control jumps to the
        // catch, and neither the reason box nor a success message is touched.
        validaException(resposta, cliente_.Delimitador());
        validarModo(resposta);
        // The comparison ignores case, so "Normal" and "NORMAL" are equal. Any other value is
        // handled as contingency and asks for a reason.
        if (Modo.toUpper() != QLatin1String("NORMAL")) {
            GroupBoxMotivoContingencia->setVisible(true);
            platform::ui::MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência \r"
                                                    "Informe o Motivo da Contingência."),
                                     platform::ui::mtInformation, {platform::ui::mbOK});
        } else {
            GroupBoxMotivoContingencia->setVisible(false);
            platform::ui::MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Normal"),
                                     platform::ui::mtInformation, {platform::ui::mbOK});
        }
    } catch (const std::exception& erro) {
        platform::ui::MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo "
                                                "Progresso!\r")
                                     + TextoDoErro(erro),
                                 platform::ui::mtError, {platform::ui::mbOK});
        // The list goes back to the manager's real mode; not passed on.
        try {
            // Has its own try because an exception thrown inside a catch block would otherwise
            // leave the method; a failed status query just becomes a red log line.
            consultarStatusServicoMDFe();
        } catch (const std::exception& erroStatus) {
            exibirLog(TextoDoErro(erroStatus), Qt::red);
        }
    }
}

// Returns false when the manifest is not found and then leaves Empresa and Modelo untouched, so
// callers must test the result before using them.
bool TF_eDoc::retornaEmpresaModeloMDFe(double IdMdfe, double& Empresa, QString& Modelo)
{
    platform::db::Query q(&Data_Base());
    q.SQL().SetText(SQLEmpresaModeloMDFe());
    q.ParamByName(QStringLiteral("ID_MDFE"))->SetAsFloat(IdMdfe);
    q.Open();
    if (q.IsEmpty())
        return false;
    Empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
    Modelo = q.FieldByName(QStringLiteral("MODELO_CODIGO_DOCUMENTO"))->AsString();
    return true;
}

// Runs only when vParametroDataFaturamento is 1. It moves the cursor of Q_Romaneio: to the end
// when all rows pass, or to the refused row when the check raises.
void TF_eDoc::validarDataFaturamentoRomaneio()
{
    if (vParametroDataFaturamento != 1 || !Q_Romaneio.Active() || Q_Romaneio.IsEmpty())
        return;
    // The check's refusal aborts the caller's action.
    for (Q_Romaneio.First(); !Q_Romaneio.Eof(); Q_Romaneio.Next()) {
        // Rows with another FORMA_EMISSAO are not checked, so their dates cannot stop the action.
        if (Q_Romaneio.FieldByName(QStringLiteral("FORMA_EMISSAO"))->AsInteger() != 1)
            continue;
        // The date is passed as text: 5 March 2024 becomes "05/03/2024". A NULL date goes as an
        // empty string, which avoids formatting a date that is not there.
        platform::db::Field* saida = Q_Romaneio.FieldByName(QStringLiteral("DATA_SAIDA_ENTRADA"));
        validarDataFaturamento(vDataFaturamento,
                               saida->IsNull() ? QString()
                                               : saida->AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy")),
                               vCodigoEmpresa);
    }
}

bool TF_eDoc::romaneioPossuiItemLote(double SequencialRomaneio)
{
    platform::db::Query q(&Data_Base());
    q.SQL().SetText(SQLRomaneioPossuiItemLote());
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(SequencialRomaneio);
    q.Open();
    // The first column is read as a number: 3 gives true, 0 gives false. The row is not tested
    // for, so the statement has to return one.
    return q.Fields(0)->AsInteger() > 0;
}

QString TF_eDoc::retornaImpressoraEdoc()
{
    // The check box, the list position and the printer name go together to ImpressoraEdoc, which
    // makes the choice; this method only reads the controls.
    return ImpressoraEdoc(CheckUtilizaImpressaoEdoc->isChecked(), ComboBoxImpressoras->currentIndex(),
                          ComboBoxImpressoras->currentText());
}

// With the query closed or empty the click does nothing, and no message is shown.
void TF_eDoc::btnExportaRomaneioExcelClick()
{
    if (Q_Romaneio.Active() && !Q_Romaneio.IsEmpty())
        korva::ExportaGridExcel(GridRomaneio);
}
