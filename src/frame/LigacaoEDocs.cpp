// The e-document manager window registered for its callers: the entry
// routines and log of its declared interface, and the manager the invoice
// list's "e&Doc" opens.
#include "platform/ui/Form.h"
#include "src/edocs/CheckoutCartao.h"
#include "src/edocs/U_eDoc.h"
#include "src/edocs/api/ConsultasNotaPreImpressa.h"
#include "src/edocs/api/CuponsPDV.h"
#include "src/frame/JanelaCupomPDV.h"
#include "src/edocs/nfce/FonteNFCeRegistrada.h"
#include "src/edocs/api/FormularioEDoc.h"
#include "src/edocs/api/GerenciadorDocumentos.h"
#include "src/edocs/api/GeracaoNFeTXT.h"
#include "src/edocs/nfetxt/U_NFe.h"
#include "src/integrations/api/CheckoutPedidos.h"
#include "src/invoice_entry/GerenciadorEDoc.h"

#include <QColor>
#include <QTabWidget>

#include <memory>

namespace {

namespace edoc = korva::edoc;

// Red and green are matched by name, and whatever else comes in is written in black, so a new
// colour shows as black until it gets a case.
QColor CorDoLog(edoc::CorLog cor)
{
    switch (cor) {
    case edoc::CorLog::Verde: return QColor(Qt::darkGreen);
    case edoc::CorLog::Vermelha: return QColor(Qt::red);
    default: return QColor(Qt::black);
    }
}

// The three gerenciar calls work on a window made for that call, while exibirLog writes to the
// shared F_eDoc. A log line therefore does not reach the windows created here unless F_eDoc is set
// to one of them.
class GerenciadorDaJanela : public edoc::GerenciadorDocumentos {
public:
    GerenciadorDaJanela() { edoc::RegistraGerenciadorDocumentos(this); }
    ~GerenciadorDaJanela() override
    {
        // The slot is cleared if it still points here; an object registered later keeps its place.
        if (edoc::registro::gerenciador == this)
            edoc::RegistraGerenciadorDocumentos(nullptr);
    }

    edoc::SituacaoNFe gerenciarNFe(const QString& Identificador, int IdNotaFiscal) override
    {
        // The window is destroyed on return, also when an exception leaves the call, so the result
        // is copied into a SituacaoNFe of its own. The identifier is set first so that it is in
        // place when the work starts.
        std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
        janela->vIdentificador = Identificador;
        const edoc::TNFe nfe = janela->gerenciarNFe(IdNotaFiscal);
        return {nfe.id_nota, nfe.situacao, nfe.descricao_situacao};
    }

    void gerenciarRomaneio() override
    {
        std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
        janela->gerenciarRomaneio();
    }

    void gerenciarOrdemCompra(int IdOrdemCompra) override
    {
        std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
        janela->gerenciarOrdemCompra(IdOrdemCompra);
    }

    bool exibirLog(const QString& Texto, edoc::CorLog Cor) override
    {
        // False tells the caller that no window was open and the text was not shown.
        if (!F_eDoc)
            return false;
        F_eDoc->exibirLog(Texto, CorDoLog(Cor));
        return true;
    }
};

// "e&Doc" of the incoming-invoice list; the list reopens afterwards and shows
// the situation the window left.
class GerenciadorDaNotaEntrada : public korva::nota_entrada::GerenciadorEDoc {
public:
    // Keeps a reference to the manager and does not own it, so the manager has to outlive this
    // object.
    explicit GerenciadorDaNotaEntrada(GerenciadorDaJanela& janela) : janela_(janela)
    {
        korva::nota_entrada::RegistraGerenciadorEDoc(this);
    }
    ~GerenciadorDaNotaEntrada() override
    {
        if (korva::nota_entrada::GerenciadorEDocRegistrado() == this)
            korva::nota_entrada::RegistraGerenciadorEDoc(nullptr);
    }
    void gerenciarNFe(const QString& Identificador, int IdNotaFiscal) override
    {
        // The situation the manager returns is dropped, as this interface returns nothing.
        janela_.gerenciarNFe(Identificador, IdNotaFiscal);
    }

private:
    GerenciadorDaJanela& janela_;
};

// The open manager window as the boleto and trip documents printing read it:
// the freight letters and the fuel orders are the window's own prints. The
// pre-printed layouts' queries are the e-document subsystem's own (src/edocs/api).
class FormularioDaJanela : public edoc::FormularioEDoc {
public:
    FormularioDaJanela() { edoc::RegistraFormularioEDoc(this); }
    ~FormularioDaJanela() override
    {
        if (edoc::registro::formulario == this)
            edoc::RegistraFormularioEDoc(nullptr);
    }

    // F_eDoc is tested at each call rather than remembered, because the window may open or close
    // between calls.
    bool Existe() const override { return F_eDoc != nullptr; }
    bool Showing() const override { return F_eDoc && F_eDoc->isVisible(); }
    // With no window the page passed on is null, and PaginaAtual answers false for it.
    bool TabSheetNFeVisivel() const override { return PaginaAtual(F_eDoc ? F_eDoc->TabSheetNFe : nullptr); }
    bool TabSheetNFSeVisivel() const override { return PaginaAtual(F_eDoc ? F_eDoc->TabSheetNFSe : nullptr); }
    void exibirLog(const QString& texto, unsigned int corRgb) override
    {
        // QColor built from a QRgb ignores the alpha byte and reads red, green, blue from high to
        // low: 0x00FF0000 is opaque red. With no window the line is silently dropped, unlike the
        // two prints below, which throw.
        if (F_eDoc)
            F_eDoc->exibirLog(texto, QColor(QRgb(corRgb)));
    }
    void imprimeCartaFrete(bool p_imprimir) override
    {
        ExigeJanelaAberta();
        F_eDoc->imprimeCartaFrete(p_imprimir);
    }
    void previewAbastecimentoViagem(bool p_imprimir) override
    {
        ExigeJanelaAberta();
        F_eDoc->previewAbastecimentoViagem(p_imprimir);
    }
    // Neither query goes through F_eDoc here, so there is no check for an open window.
    edoc::ConsultaImpressaoEDoc Q_NotaFiscal() const override { return edoc::ConsultaNotaFiscalPreImpressa(); }
    edoc::ConsultaImpressaoEDoc Q_ItemNota() const override { return edoc::ConsultaItemNotaPreImpressa(); }

private:
    static bool PaginaAtual(const QWidget* pagina)
    {
        // The test of pagina must come first: callers pass a page only when F_eDoc exists, so a
        // page that is not null is what makes the use of F_eDoc here valid. True means the page is
        // the selected tab, not that the window itself is visible.
        return pagina && F_eDoc->PageControl1 && F_eDoc->PageControl1->currentWidget() == pagina;
    }
    // The trip documents reach the prints only while the e-document window is open.
    static void ExigeJanelaAberta()
    {
        if (!F_eDoc)
            throw platform::Exception(QStringLiteral("O formulário de documentos eletrônicos não está aberto."));
    }
};

// The card sales of the NF-e send go through the integrations' checkout;
// the reply's JSON stays with the checkout's own history.
class CheckoutDasVendas : public edoc::CheckoutCartao {
public:
    QString ConsultarPagamentoCheckoutOrderNumber(const QString& Pedido) override
    {
        // Receives the reply's JSON because the call needs a place for it; it is discarded on
        // return. The checkout is looked up at each call, so it need not be registered before this
        // object is made.
        QString json;
        return korva::integracoes::CheckoutPedidosRegistrado().ConsultarPagamentoCheckoutOrderNumber(Pedido, json);
    }
    QString CapturarTransacao(const QString& Pedido) override
    {
        QString json;
        return korva::integracoes::CheckoutPedidosRegistrado().CapturarTransacao(Pedido, json);
    }
};

// Registers a factory rather than an object: whoever asks gets a new CheckoutDasVendas of its own,
// and null takes the factory back at the end.
struct RegistroCheckoutDasVendas {
    RegistroCheckoutDasVendas()
    {
        edoc::RegistraFabricaCheckoutCartao([] { return std::make_unique<CheckoutDasVendas>(); });
    }
    ~RegistroCheckoutDasVendas() { edoc::RegistraFabricaCheckoutCartao(nullptr); }
};

// The point of sale's coupon operations on a window of their own; the coupon
// text comes from the builder registered for it.
class SessaoCuponsDaJanela : public edoc::SessaoCupons {
public:
    explicit SessaoCuponsDaJanela(platform::db::Database* conexao)
        : janela_(platform::ui::CreateForm<TF_eDoc>(nullptr))
    {
        // Stores just the connection, unlike JanelaDoPdv; the connection kind and the origin of
        // the sends reach the window through setarParametrosEDocNFCe.
        janela_->ConexaoCupom = conexao;
    }

    void setarParametrosEDocNFCe(int Empresa, bool ConexaoDoPdv, double SequencialPDV, edoc::OrigemCupom Origem) override
    {
        korva::frame::ConfiguraJanelaCupom(*janela_, Empresa, ConexaoDoPdv, SequencialPDV, Origem);
    }
    void RegistrarLogNFCe(const QString& Ocorrencia, QTextEdit* Fita, double IdCupom) override
    {
        janela_->RegistrarLogNFCe(Ocorrencia, Fita, IdCupom);
    }
    bool EnviarNFCe(double IdCupom, QTextEdit* Fita, const edoc::FormaEmissaoCupom& Forma,
                    edoc::DocumentoCupom Documento) override
    {
        // The text source is built from this session's window for each send, so it follows the
        // set-up in force at that moment, and it is kept alive until EnviarNFCe returns.
        const std::unique_ptr<edoc::FonteTX2NFCe> fonte = edoc::FonteTX2NFCeDaJanela(*janela_);
        return janela_->EnviarNFCe(IdCupom, Fita, korva::frame::FormaEmissaoCupomDaJanela(Forma),
                                   korva::frame::TipoEnvioCupom(Documento), *fonte);
    }
    bool exceptionStandBy() const override { return janela_->exceptionStandBy; }
    QDateTime fDataServidor() override { return janela_->fDataServidor(); }

private:
    std::unique_ptr<TF_eDoc> janela_;
};

class CuponsDaJanela : public edoc::CuponsPDV {
public:
    CuponsDaJanela()
    {
        // Two registrations are made: this object, which opens the sessions, and the factory that
        // gets the coupon text generator from the window doing the sending.
        edoc::RegistraCuponsPDV(this);
        // The real coupon text, on the sending window's connection and set-up.
        edoc::RegistraFabricaFonteTX2NFCe(
            [](TF_eDoc& janela) -> std::unique_ptr<edoc::FonteTX2NFCe> { return janela.GeradorTX2CupomConfigurado(); });
    }
    ~CuponsDaJanela() override
    {
        if (edoc::registro::cupons == this)
            edoc::RegistraCuponsPDV(nullptr);
        edoc::RegistraFabricaFonteTX2NFCe(nullptr);
    }
    std::unique_ptr<edoc::SessaoCupons> AbreSessao(platform::db::Database* ConexaoDoPdv) override
    {
        return std::make_unique<SessaoCuponsDaJanela>(ConexaoDoPdv);
    }
};

// The NF-e text file: one window per call, released afterwards.
class GeracaoNFeTXTDaJanela : public edoc::GeracaoNFeTXT {
public:
    GeracaoNFeTXTDaJanela() { edoc::RegistraGeracaoNFeTXT(this); }
    ~GeracaoNFeTXTDaJanela() override
    {
        if (edoc::registro::geracaoNFeTXT == this)
            edoc::RegistraGeracaoNFeTXT(nullptr);
    }
    void gerarNFe(QObject* Dono, const QList<qint64>& nronf, int count, const QString& tpnf, double nfini,
                  int funcaoEmissor) override
    {
        auto* janela = new TF_NFe(Dono);
        // Calls Release on the window when the scope ends, also when gerarNFe throws. It is
        // declared right after the window is created so that the steps below are covered.
        struct Libera {
            TF_NFe* j;
            ~Libera() { j->Release(); }
        } libera{janela};
        janela->Show();
        janela->gerarNFe(nronf, count, tpnf, nfini, funcaoEmissor);
    }
};

// Statics of one file are built from top to bottom and destroyed in reverse. gerenciador has to
// stay above gerenciadorNotaEntrada, which holds a reference to it and is thus destroyed first.
GerenciadorDaJanela gerenciador;
GeracaoNFeTXTDaJanela geracaoNFeTXT;
RegistroCheckoutDasVendas checkoutDasVendas;
FormularioDaJanela formulario;
GerenciadorDaNotaEntrada gerenciadorNotaEntrada(gerenciador);
CuponsDaJanela cupons;

}  // namespace
