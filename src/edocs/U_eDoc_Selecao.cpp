// "Selecionar Todos", "Desmarcar Todos" and "Inverter Seleção" on the first
// visible page that has a selection.
#include "src/edocs/U_eDoc.h"

#include "platform/ui/DialogService.h"

#include <QTabWidget>

namespace {

// The limit is also the question's threshold: with exactly 50 rows nothing is asked, with 51 the
// user may keep the marks to rows 0 to 49.
const int kLimiteRomaneio = 50;

}  // namespace

void TF_eDoc::b_SelecionarTodosClick() { DefineSelecao(1, false); }

void TF_eDoc::b_DesmarcarTodosClick() { DefineSelecao(0, false); }

void TF_eDoc::b_InverterSelecaoClick() { DefineSelecao(0, true); }

// Valor counts only while Inverte is false; the inversion works out each row's new mark from the
// one it holds.
void TF_eDoc::DefineSelecao(int Valor, bool Inverte)
{
    const auto visivel = [this](QWidget* pagina) { return PageControl1->isTabVisible(PageControl1->indexOf(pagina)); };
    if (abaMDFeAtiva()) {
        if (Inverte)
            inverterSelecaoMDFe();
        else
            marcarMDFe(Valor);
        return;
    }
    platform::db::Query* q = nullptr;
    if (visivel(TabSheetOrdemCompra))
        q = &Q_OrdemCompra;
    else if (visivel(TabSheetRomaneio))
        q = &Q_Romaneio;
    else if (visivel(TabSheetViagem))
        q = &Q_Viagem;
    else if (visivel(TabSheetCTe))
        q = &Q_Cte;
    else if (visivel(TabSheetNFSe))
        q = &Q_NFSe;
    if (!q || !q->Active() || !q->FindField("SEL"))
        return;
    // An inversion skips the reopening, because it needs the marks as they stand on the screen.
    if (!Inverte) {
        // Unsaved marks are dropped.
        q->Close();
        q->Open();
    }
    // A limit of -1 means none, so each row takes Valor.
    int limite = -1;
    if (q == &Q_Romaneio && Valor == 1 && !Inverte && q->RecordCount() > kLimiteRomaneio
        && platform::ui::MessageBox(QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"),
                                    QStringLiteral("Atenção"), platform::ui::MB_YESNO | platform::ui::MB_ICONQUESTION)
               == platform::ui::IDYES)
        limite = kLimiteRomaneio;
    const bool romaneio = q == &Q_Romaneio;
    if (romaneio)
        q->DisableControls();
    int n = 0;
    for (q->First(); !q->Eof(); q->Next(), ++n) {
        platform::db::Field* sel = q->FieldByName("SEL");
        // With the limit at 50, the row at n = 49 gets 1 and the row at n = 50 gets 0.
        const int novo = Inverte ? (sel->AsInteger() == 1 ? 0 : 1) : (limite >= 0 && n >= limite ? 0 : Valor);
        // Rows that already hold the value are not posted again, but a null mark is written even
        // when the new value is 0, so it ends as an explicit 0.
        if (sel->AsInteger() == novo && !sel->IsNull())
            continue;
        q->Edit();
        sel->SetAsInteger(novo);
        q->Post();
    }
    q->First();
    if (romaneio)
        q->EnableControls();
}
