// "Comprovantes": the delivery receipt and the stub list of the selected
// NF-e, chosen in the receipts dialog. A failure is shown, never swallowed.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/U_eDoc_Impressao_Comprovantes.h"
#include "src/edocs/comprovantes/RegrasComprovantes.h"
#include "src/edocs/comprovantes/RelatoriosComprovantes.h"
#include "src/edocs/comprovantes/SQLComprovantes.h"
#include "src/edocs/comprovantes/SaidaRelatorio.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"

#include <QCheckBox>
#include <QPushButton>

#include <memory>

namespace comprovantes = korva::edoc::comprovantes;

// Reads one value for the invoice and narrows it to qint16. A null value turns into 0 through
// toInt(), so the caller cannot tell it from a stored 0.
qint16 TF_eDoc::geraDocSemValidadeFiscal(int IdNota)
{
    return qint16(korva::sql::Valor(comprovantes::sql::GeraDocSemValidadeFiscal(), {{"id_nota_fiscal", IdNota}}).toInt());
}

// An output set on the window wins; with a null pointer the shared default is used. The caller
// gets a reference and does not own the output. conferenciaCTe sends its report through here too.
korva::edoc::comprovantes::SaidaRelatorio& TF_eDoc::SaidaDosRelatorios() const
{
    return SaidaComprovantes ? *SaidaComprovantes : korva::edoc::comprovantes::SaidaPadrao();
}

// Checks everything before it asks anything: an empty selection or one unprintable invoice ends
// the action before the dialog opens. The code after each platform::Abort() relies on that call
// not returning.
void TF_eDoc::btnComprovanteClick()
{
    // Both receipt buttons wait while the receipts print.
    struct Espera {
        QPushButton *a, *b;
        bool habilitadoA, habilitadoB;
        Espera(QPushButton* A, QPushButton* B) : a(A), b(B), habilitadoA(A->isEnabled()), habilitadoB(B->isEnabled())
        {
            a->setEnabled(false);
            b->setEnabled(false);
        }
        // Runs on every way out, including the early return and the unwinding after an abort, so
        // no exit has to restore the buttons itself.
        ~Espera()
        {
            // Goes back to the saved state rather than to true, so a button that was already off
            // stays off.
            a->setEnabled(habilitadoA);
            b->setEnabled(habilitadoB);
        }
    } espera(btnComprovantes, btnComprovantePy);
    platform::db::Query& notas = selecionarNFe();
    if (notas.IsEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Nenhum Documento Selecionado para Impressão do Comprovante!"),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        platform::Abort();
    }
    // The refused numbers are gathered first so that one message names them all. One refused
    // invoice stops the whole batch: with three selected and one blocked, none is printed.
    QStringList bloqueadas;
    for (notas.First(); !notas.Eof(); notas.Next()) {
        const int id = notas.FieldByName("ID_NOTA_FISCAL")->AsInteger();
        if (!comprovantes::NotaImprimivel(notas.FieldByName("SITUACAO")->AsString(),
                                          notas.FieldByName("FORMA_EMISSAO")->AsInteger(), geraDocSemValidadeFiscal(id)))
            bloqueadas << notas.FieldByName("NUMERO_DOCUMENTO")->AsString();
    }
    notas.First();
    if (!bloqueadas.isEmpty()) {
        platform::ui::MessageDlg(comprovantes::AvisoNaoImprimiveis(bloqueadas), platform::ui::mtWarning,
                                 {platform::ui::mbOK});
        platform::Abort();
    }
    korva::LimpaClausulaIn(13);
    const std::unique_ptr<TF_eDoc_Impressao_Comprovantes> dialogo(
        platform::ui::CreateForm<TF_eDoc_Impressao_Comprovantes>(this));
    if (dialogo->ShowModal() != platform::ui::mrOk)
        return;
    // One preview choice serves both reports. The two boxes are independent, so with both checked
    // the receipts go out first and the stub list after them.
    const bool visualiza = dialogo->vVisualiza;
    if (dialogo->cbxComprovanteEntrega->isChecked())
        imprimeComprovante(comprovantes::kLinhasPorPagina, visualiza);
    if (dialogo->cbxRelacaoCanhotos->isChecked())
        imprimeRelacaoCanhotos(visualiza);
}

// A report that ends up with no pages is dropped without a message, so the output never receives
// an empty one from here.
void TF_eDoc::imprimeComprovante(int linhas, bool Visualiza)
{
    comprovantes::RelatorioComprovante comprovante(linhas);
    comprovante.Prepara();
    if (comprovante.Relatorio().PageCount() == 0)
        return;
    SaidaDosRelatorios().Envia(comprovante.Relatorio(), Visualiza, this);
}

// Rebuilds key 13 from the selected invoices before the report is prepared. Clearing first keeps
// the ids of an earlier run out of the list.
void TF_eDoc::imprimeRelacaoCanhotos(bool Visualiza)
{
    korva::LimpaClausulaIn(13);
    for (Q_NFeSelecionada.First(); !Q_NFeSelecionada.Eof(); Q_NFeSelecionada.Next())
        korva::InsereClausulaIn(13, Q_NFeSelecionada.FieldByName("ID_NOTA_FISCAL")->AsFloat());
    Q_NFeSelecionada.First();
    comprovantes::RelatorioCanhotos canhotos;
    if (!canhotos.Prepara())
        return;
    SaidaDosRelatorios().Envia(canhotos.Relatorio(), Visualiza, this);
}
