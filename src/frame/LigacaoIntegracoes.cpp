// The integrations' clients, registered for the subsystems that reach them
// through the integrations' declared interfaces.
#include "platform/ui/Form.h"
#include "src/integrations/ArmazenamentoXml.h"
#include "src/integrations/CheckoutCartao.h"
#include "src/integrations/Reclassificacao.h"
#include "src/integrations/api/CheckoutPedidos.h"
#include "src/integrations/api/ExportacaoProdutosExpedidos.h"
#include "src/integrations/api/MonitoramentoViagens.h"
#include "src/integrations/api/Notificacoes.h"
#include "src/integrations/api/ServicoArmazenamentoXml.h"
#include "src/integrations/api/WebhookReclassificacao.h"
#include "src/integrations/api/RemessaSafeTrace.h"
#include "src/integrations/api/ViagemMonitoramentoSoap.h"
#include "src/integrations/trips/IntegracaoMonitoramentoRavex.h"
#include "src/integrations/trips/LogRavex.h"
#include "src/integrations/shipping/traceability/LogSafeTrace.h"
#include "src/integrations/shipping/traceability/RemessaSafeTrace.h"
#include "src/integrations/notificacoes/U_Notify.h"
#include "src/integrations/trips/U_IntegracaoMonitoramentoViagens.h"
#include "src/integrations/shipping/U_ExportacaoProdutosExpedidos.h"
#include "src/foundation/forms/NumEdit.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

namespace integracoes = korva::integracoes;

// Each class here implements one of the integrations' declared interfaces by forwarding to the
// concrete clients, functions and forms. The file-level objects at the end put their own address
// in a registry slot when they are constructed, and callers reach them through that slot. Some
// classes are plain forwards; others are factories whose CriaJanela hands the caller a wrapper
// that owns its own form. A wrapper keeps its state in that form, so the caller sets values first
// and then runs the action or reads the result on the same wrapper.
class WebhookDasIntegracoes : public integracoes::WebhookReclassificacao {
public:
    // The slot receives the bare address of this object, so the object has to outlive its use
    // through the slot. The file-level instance below provides that; a temporary of this type
    // would register and then unregister itself at once.
    WebhookDasIntegracoes() { integracoes::RegistraWebhookReclassificacao(this); }
    ~WebhookDasIntegracoes() override
    {
        // The slot is cleared only while it still points at this object. If another implementation
        // has registered since, clearing without the test would remove that one instead.
        if (integracoes::registro::webhook == this)
            integracoes::RegistraWebhookReclassificacao(nullptr);
    }

    QString Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                 const QString& AJsonRetorno, const QString& ATipoReclassificacao) override
    {
        // A new client is built for each call and destroyed on return, so this class carries no
        // client state from one call to the next.
        integracoes::TReclassificacao reclassificacao;
        return reclassificacao.Post_Reclassificacao(AId_Reclassificacao, AOperacao, AJsonRetorno, ATipoReclassificacao);
    }
};

class ArmazenamentoDasIntegracoes : public integracoes::ServicoArmazenamentoXml {
public:
    ArmazenamentoDasIntegracoes() { integracoes::RegistraServicoArmazenamentoXml(this); }
    ~ArmazenamentoDasIntegracoes() override
    {
        // Same rule as for the webhook: a later registration by another object survives this
        // destructor.
        if (integracoes::registro::armazenamentoXml == this)
            integracoes::RegistraServicoArmazenamentoXml(nullptr);
    }

    std::unique_ptr<integracoes::IXRD> GetIXRD(bool UseWSDL, const QString& Addr) override
    {
        // The namespace qualification is required. An unqualified GetIXRD would find this member
        // first and call itself without end. The returned unique_ptr gives the caller ownership.
        return integracoes::GetIXRD(UseWSDL, Addr);
    }
};

// Wraps one notification form. The subject, the message lines and the notification calls all act
// on that same form, so what one call leaves there is what the next one finds.
class JanelaNotify : public integracoes::JanelaNotificacao {
public:
    // The form is created with nullptr and held by the unique_ptr, so it is destroyed together
    // with the wrapper.
    JanelaNotify() : janela_(platform::ui::CreateForm<TF_Notify>(nullptr)) {}

    void gerenciarNotificacoes(double idTipoProcesso, const QString& tabela,
                               const integracoes::EntidadesPorChave& ListaEntidade, double vCodigoEmpresa,
                               bool vExibiListaAnexos) override
    {
        janela_->gerenciarNotificacoes(idTipoProcesso, tabela, ListaEntidade, vCodigoEmpresa, vExibiListaAnexos);
    }
    bool adicionarAnexo(const integracoes::TAnexo& anexo, double idEntidade) override
    {
        return janela_->adicionarAnexo(anexo, idEntidade);
    }
    QString getTamanhoArquivoFormatado(const QString& Caminho) override
    {
        return janela_->getTamanhoArquivoFormatado(Caminho);
    }
    // Replaces the whole subject: after a call with "A" and then one with "B", the field holds
    // "B".
    void DefineAssunto(const QString& assunto) override { janela_->edtAssunto->setText(assunto); }
    // Adds a paragraph below the existing text, unlike the subject. Calls with "A" and then "B"
    // leave two lines, so a caller that wants a fresh message needs a new window.
    void AcrescentaMensagem(const QString& linha) override { janela_->meMensagens->appendPlainText(linha); }
    // The form is shown modally, so the subject and messages meant for the user have to be filled
    // in before this call.
    void Mostra() override { janela_->ShowModal(); }
    bool notificar(const integracoes::ListaNotificacoes& lista) override { return janela_->notificar(lista); }

private:
    std::unique_ptr<TF_Notify> janela_;
};

class NotificacoesDasIntegracoes : public integracoes::ServicoNotificacoes {
public:
    NotificacoesDasIntegracoes() { integracoes::RegistraServicoNotificacoes(this); }
    ~NotificacoesDasIntegracoes() override
    {
        if (integracoes::registro::notificacoes == this)
            integracoes::RegistraServicoNotificacoes(nullptr);
    }
    // Builds a new window per call and passes ownership to the caller. Two windows obtained here
    // share neither subject nor messages.
    std::unique_ptr<integracoes::JanelaNotificacao> CriaJanela() override { return std::make_unique<JanelaNotify>(); }
};

class CheckoutDasIntegracoes : public integracoes::CheckoutPedidos {
public:
    CheckoutDasIntegracoes() { integracoes::RegistraCheckoutPedidos(this); }
    ~CheckoutDasIntegracoes() override
    {
        if (integracoes::registro::checkout == this)
            integracoes::RegistraCheckoutPedidos(nullptr);
    }
    QString CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno) override
    {
        // The client lives for this one call. AJsonRetorno is passed on by reference, so what the
        // client writes into it reaches the caller's own string, next to the returned QString.
        integracoes::TCieloCheckout checkout;
        return checkout.CapturarTransacao(AIdPedido, AJsonRetorno);
    }
    QString ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno) override
    {
        integracoes::TCieloCheckout checkout;
        return checkout.ConsultarPagamentoCheckoutOrderNumber(AIdPedido, AJsonRetorno);
    }
};

// Drives the trip monitoring form from code: the setters fill its fields, FormShow and
// btn_EnviaClick run its handlers, and the two const methods read the outcome. All of it happens
// on the single form owned here.
class JanelaMonitoramentoDasIntegracoes : public integracoes::JanelaMonitoramentoViagens {
public:
    JanelaMonitoramentoDasIntegracoes() : janela_(platform::ui::CreateForm<TF_IntegracaoMonitoramentoViagens>(nullptr)) {}
    // This setter and the two below just assign to the form's fields and start nothing. They must
    // come before the handler that is to use the values.
    void SetCodigoEmpresa(double v) override { janela_->vCodigoEmpresa = v; }
    void SetSequencialRomaneio(double v) override { janela_->vSequencialRomaneio = v; }
    void SetForm(const QString& v) override { janela_->vForm = v; }
    // Calls the form's show handler directly; the wrapper itself has no method that displays the
    // window.
    void FormShow() override { janela_->FormShow(); }
    void btn_EnviaClick() override { janela_->btn_EnviaClick(); }
    bool vViagemFaturada() const override { return janela_->vViagemFaturada(); }
    // Returns the memo's text as it stands at this moment, so read it after the handler whose
    // messages are wanted.
    QString memoRetorno() const override { return janela_->TextoMemo(); }

private:
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> janela_;
};

class MonitoramentoDasIntegracoes : public integracoes::ServicoMonitoramentoViagens {
public:
    MonitoramentoDasIntegracoes() { integracoes::RegistraServicoMonitoramentoViagens(this); }
    ~MonitoramentoDasIntegracoes() override
    {
        if (integracoes::registro::monitoramentoViagens == this)
            integracoes::RegistraServicoMonitoramentoViagens(nullptr);
    }
    std::unique_ptr<integracoes::JanelaMonitoramentoViagens> CriaJanela() override
    {
        // The caller owns the result, and destroying it destroys the form too. Values still
        // needed, such as the memo text, have to be read before that.
        return std::make_unique<JanelaMonitoramentoDasIntegracoes>();
    }
};

class RemessaSafeTraceDasIntegracoes : public integracoes::RemessaSafeTrace {
public:
    RemessaSafeTraceDasIntegracoes() { integracoes::RegistraRemessaSafeTrace(this); }
    ~RemessaSafeTraceDasIntegracoes() override
    {
        if (integracoes::registro::remessaSafeTrace == this)
            integracoes::RegistraRemessaSafeTrace(nullptr);
    }
    void EnviaRomaneioSafeTrace(QString& Mensagem, bool Grava, double SequencialRomaneio,
                                double CodigoEmpresa) override
    {
        integracoes::rastreabilidade::EnviaRomaneioSafeTrace(Mensagem, Grava, CodigoEmpresa, SequencialRomaneio);
    }
    void AdicionaLogSafeTrace(QTextEdit* Log, const QString& Texto, const QColor& Cor) override
    {
        // The rastreabilidade qualification selects the free function; the bare name would resolve
        // to this member and recurse.
        integracoes::rastreabilidade::AdicionaLogSafeTrace(Log, Texto, Cor);
    }
};

// Lets a caller run the product transfer form step by step. The form is a member, so the orders
// entered, the flags and the results of the handlers stay together until the wrapper is destroyed.
class JanelaExportacaoDasIntegracoes : public integracoes::JanelaExportacaoProdutosExpedidos {
public:
    JanelaExportacaoDasIntegracoes() : janela_(platform::ui::CreateForm<TF_ExportacaoProdutosExpedidos>(nullptr))
    {
        F_ExportacaoProdutosExpedidos = janela_.get();
    }
    void SetExecutandoDevolucao(bool v) override { janela_->executandoDevolucao = v; }
    // Reads the form's flag at the moment of the call, so a caller asks again after the step that
    // may change it.
    bool vFinalizadaTransferencia() const override { return janela_->vFinalizadaTransferencia; }
    void nedtPedOrigem(double pedido) override
    {
        // Setting a value from code moves no focus out of the field, so the exit handler is called
        // by hand. The value goes in first because the handler runs against what the field holds.
        janela_->nedtPedOrigem->SetValue(pedido);
        janela_->nedtPedOrigemExit();
    }
    void nedtPedDestino(double pedido) override
    {
        janela_->nedtPedDestino->SetValue(pedido);
        janela_->nedtPedDestinoExit();
    }
    void PreencheOrigemDestino(double origem, double destino) override
    {
        // Fills both fields without calling their exit handlers, unlike nedtPedOrigem and
        // nedtPedDestino. Use those two when the work of the handlers is needed as well.
        janela_->nedtPedOrigem->SetValue(origem);
        janela_->nedtPedDestino->SetValue(destino);
    }
    void btnOrigemDestinoTodosClick() override { janela_->btnOrigemDestinoTodosClick(); }
    void SetarPedidoOrigemDestino(double AOrigem, double ADestino) override
    {
        janela_->SetarPedidoOrigemDestino(AOrigem, ADestino);
    }
    bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino) override
    {
        return janela_->DesfazerTransferenciaPedidoOrigemDestino(AOrigem, ADestino);
    }
    void ShowModal() override { janela_->ShowModal(); }

private:
    std::unique_ptr<TF_ExportacaoProdutosExpedidos> janela_;
};

class ExportacaoDasIntegracoes : public integracoes::ServicoExportacaoProdutosExpedidos {
public:
    ExportacaoDasIntegracoes() { integracoes::RegistraServicoExportacaoProdutosExpedidos(this); }
    ~ExportacaoDasIntegracoes() override
    {
        if (integracoes::registro::exportacaoProdutosExpedidos == this)
            integracoes::RegistraServicoExportacaoProdutosExpedidos(nullptr);
    }
    std::unique_ptr<integracoes::JanelaExportacaoProdutosExpedidos> CriaJanela() override
    {
        return std::make_unique<JanelaExportacaoDasIntegracoes>();
    }
};

class ViagemSoapDasIntegracoes : public integracoes::ServicoViagemMonitoramentoSoap {
public:
    ViagemSoapDasIntegracoes() { integracoes::RegistraServicoViagemMonitoramentoSoap(this); }
    ~ViagemSoapDasIntegracoes() override
    {
        if (integracoes::registro::viagemMonitoramentoSoap == this)
            integracoes::RegistraServicoViagemMonitoramentoSoap(nullptr);
    }
    integracoes::RetornoViagemSoap EnviaViagemRavex(bool Grava, double SequencialRomaneio,
                                                    double CodigoEmpresa) override
    {
        // The client answers with its own result type, and Converte turns it into the one the
        // interface declares. Callers therefore need no header from the trips client.
        return Converte(integracoes::viagens::EnviaViagemRavex(Grava, SequencialRomaneio, CodigoEmpresa));
    }
    // SequencialRomaneio is text here but a double in EnviaViagemRavex, so a caller that uses both
    // has to hold or convert the number accordingly.
    integracoes::RetornoViagemSoap CancelaViagemRavex(int ProtocoloEnvio, const QString& SequencialRomaneio,
                                                      const QString& Cnpj, bool Grava, double CodigoEmpresa) override
    {
        return Converte(integracoes::viagens::CancelaViagemRavex(ProtocoloEnvio, SequencialRomaneio, Cnpj, Grava,
                                                                 CodigoEmpresa));
    }
    void AdicionaLogRavex(QTextEdit* Log, const QString& Texto, const QColor& Cor) override
    {
        integracoes::viagens::AdicionaLogRavex(Log, Texto, Cor);
    }

private:
    static integracoes::RetornoViagemSoap Converte(const integracoes::viagens::ResultadoViagemRavex& r)
    {
        // The fields are matched by position, not by name. Reordering the members of
        // RetornoViagemSoap would put values in the wrong place, and the compiler would not object
        // where the types agree.
        return {r.XmlEnvio, r.XmlRetorno, r.IdRetorno, r.Mensagem};
    }
};

// Nothing refers to these objects by name; their constructors do the work by registering them.
// They are built in the order written and destroyed in reverse. A new adapter class needs an
// instance here, or its interface stays unregistered by this code.
WebhookDasIntegracoes webhook;
ArmazenamentoDasIntegracoes armazenamento;
NotificacoesDasIntegracoes notificacoes;
CheckoutDasIntegracoes checkout;
MonitoramentoDasIntegracoes monitoramentoViagens;
RemessaSafeTraceDasIntegracoes remessaSafeTrace;
ExportacaoDasIntegracoes exportacaoProdutosExpedidos;
ViagemSoapDasIntegracoes viagemMonitoramentoSoap;

}  // namespace
