// The MDF-e page's actions: send and resolve with the real MDF-e text, the XML
// export, the e-mail resend and the DAMDFE preview, each on the page's selection.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/FonteTX2MDFe.h"
#include "src/edocs/GeradorTX2MDFe.h"
#include "src/edocs/PreviewMDFe.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QLabel>
#include <QTextEdit>

namespace {

// Runs the MDF-e page's actions, each on the rows that selecionarMDFe returns. Sending builds a
// generator from the database and the page's context and passes it to enviarMDFe through a thin
// adapter, while resolving needs the selection alone. The e-mail resend and the preview also
// switch the window's buttons off and on around their work.
const QColor kVerde(Qt::darkGreen);
const QColor kVermelho(Qt::red);

// The send takes its text through FonteTX2MDFe; the builder is the real one.
class FonteGeradorMDFe : public korva::edoc::FonteTX2MDFe {
public:
    explicit FonteGeradorMDFe(korva::edoc::GeradorTX2MDFe& Gerador) : gerador_(Gerador) {}
    double retornaNumeroLoteMDFe() override { return double(gerador_.retornaNumeroLoteMDFe()); }
    void gerarTX2MDFe(korva::edoc::TMDFe& Manifesto, double Lote) override
    {
        // The interface carries the lot number as a double, and it is turned back into an integer
        // here. Whole numbers survive the round trip exactly up to 9007199254740992 (2 to the
        // power 53).
        gerador_.gerarTX2MDFe(Manifesto, qint64(Lote));
    }
    void gravarTx2MDFe(const korva::edoc::TMDFe& Manifesto) override { gerador_.gravarTx2MDFe(Manifesto); }

private:
    korva::edoc::GeradorTX2MDFe& gerador_;
};

}  // namespace

korva::edoc::ContextoTX2MDFe TF_eDoc::ContextoTX2DoMDFe()
{
    korva::edoc::ContextoTX2MDFe c;
    // The environment the last status showed ("Homologação", "Produção").
    const QString ambiente = lblAmbiente->text().trimmed();
    // Only the first letter counts, in either case: "Homologação" gives H, and any other text, an
    // empty label included, gives P.
    c.ambiente = ambiente.startsWith(QLatin1Char('H'), Qt::CaseInsensitive) ? QStringLiteral("H") : QStringLiteral("P");
    c.csrt = CsrtDaInstalacao();
    return c;
}

void TF_eDoc::btnEnviaMDFeClick()
{
    // The generator is declared before the adapter, which holds a reference to it, and both stay
    // alive until enviarMDFe returns.
    korva::edoc::GeradorTX2MDFe gerador(Data_Base(), ContextoTX2DoMDFe());
    FonteGeradorMDFe fonte(gerador);
    enviarMDFe(selecionarMDFe(), fonte);
}

void TF_eDoc::btnResolveMDFeClick() { resolverMDFe(selecionarMDFe()); }

void TF_eDoc::reenviarEmailFacadeMDFe()
{
    verificaSelecaoReenviarEmailMDFe(selecionarMDFe());
    if (platform::ui::MessageDlg(QStringLiteral("Deseja reenviar o email da MDFe?"), platform::ui::mtConfirmation,
                                 platform::ui::mbYesNo)
        == platform::ui::mrYes) {
        RichProgresso->clear();
        habilitaBotoes(false, false);
        // The buttons were switched off just above, so a failure has to switch them on again
        // before it goes on to the caller.
        try {
            gerenciaReenvioEmailsMDFe(selecionarMDFe());
        } catch (...) {
            habilitaBotoes(true, false);
            throw;
        }
    }
    // Reached after a successful resend and also when the user answers no.
    habilitaBotoes(true, false);
}

void TF_eDoc::previewFacadeMDFe()
{
    try {
        korva::edoc::AmbientePreviewMDFe ambiente;
        // The preview knows nothing of the window; it reaches the buttons only through this
        // callback.
        ambiente.habilitaBotoes = [this](bool habilita) { habilitaBotoes(habilita, false); };
        korva::edoc::previewMDFe(cliente_, korva::edoc::SelecaoParaImpressao(selecionarMDFe()), ambiente);
    } catch (const platform::EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        exibirLog(korva::edoc::TextoDoErro(erro), kVermelho);
    }
}
