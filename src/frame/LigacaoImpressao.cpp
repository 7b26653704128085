// The boleto printing, registered for the subsystems that reach it through
// its declared interface: one boleto form per operation, released after it.
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "src/printing/ConsultasBoleto.h"
#include "src/printing/U_EdocImpressaoBoleto.h"
#include "src/printing/U_ImprimeDocumento.h"
#include "src/printing/U_eDocImpressaoDocumentos.h"
#include "src/printing/api/DocumentosViagem.h"
#include "src/printing/U_Rel_DivergenciaHomologacao.h"
#include "src/printing/layouts/RelatorioModeloDocumento.h"
#include "src/printing/layouts/ComprovanteRetencaoEmLayout.h"
#include "src/printing/U_ValidacaoHomologacaoBoleto.h"
#include "src/printing/api/ImpressaoBoletos.h"
#include "src/printing/api/ImpressaoDocumentos.h"
#include "src/printing/api/ServicoBoletosWeb.h"
#include "src/printing/plugboleto/BoletosNotasPlugBoleto.h"
#include "src/printing/plugboleto/PlugBoleto.h"

#include <memory>

namespace {

namespace impressao = korva::impressao;

// Makes a new boleto form and copies the caller's options into it before any operation runs. The
// caller owns the result, and since nothing is kept between calls, options from one operation
// cannot leak into the next.
std::unique_ptr<TF_eDocImpressaoBoleto> CriaFormulario(const impressao::OpcoesBoleto& opcoes)
{
    std::unique_ptr<TF_eDocImpressaoBoleto> f(platform::ui::CreateForm<TF_eDocImpressaoBoleto>(nullptr));
    f->ImpressaoBoletoPelaTelaTituloReceber = opcoes.ImpressaoBoletoPelaTelaTituloReceber;
    f->Imprimir = opcoes.Imprimir;
    f->Faturamento = opcoes.Faturamento;
    f->ID_SERASA_PEFIN_ITEM = opcoes.ID_SERASA_PEFIN_ITEM;
    f->Empresa = opcoes.Empresa;
    f->SetEnviaBoletoApenasSeNaoExistir(opcoes.EnviaBoletoApenasSeNaoExistir);
    return f;
}

// Each operation runs on a temporary form from CriaFormulario. The temporary lives until the end
// of the return statement, so the operation has finished and its result is known before the form
// is destroyed, and an exception destroys it as well.
class ImpressaoDoFormulario : public impressao::ImpressaoBoletos {
public:
    ImpressaoDoFormulario() { impressao::RegistraImpressaoBoletos(this); }
    ~ImpressaoDoFormulario() override
    {
        // The comparison keeps a later registration intact: if another object has taken the slot,
        // this destructor leaves it alone. The other registering classes below follow the same
        // rule.
        if (impressao::registro::impressaoBoletos == this)
            impressao::RegistraImpressaoBoletos(nullptr);
    }

    bool GerarBoleto(const impressao::OpcoesBoleto& opcoes, const impressao::ParametrosGeracao& p) override
    {
        // The parameters are unpacked here in the order the form expects; when one is added to
        // ParametrosGeracao it has to be passed on in this call too.
        return CriaFormulario(opcoes)->GerarBoleto(p.Origem, p.Operacao, p.OpcaoValor, p.DataBase, p.Justificativa, p.regerar,
                                                   p.Enviar, p.SomenteLinhaDigitavel);
    }
    bool GerenciarGeracaoBoleto(const impressao::OpcoesBoleto& opcoes, impressao::TOperacaoBoleto operacao, bool Enviar,
                                bool SomenteLinhaDigitavel) override
    {
        return CriaFormulario(opcoes)->GerenciarGeracaoBoleto(operacao, Enviar, SomenteLinhaDigitavel);
    }
    bool ImprimeBoletoGerado(const impressao::OpcoesBoleto& opcoes, qint64 SequencialTitulo, bool Visualizar) override
    {
        return CriaFormulario(opcoes)->ImprimeBoletoGerado(SequencialTitulo, Visualizar);
    }
    // Takes no options from the caller, so the form gets the default values of OpcoesBoleto.
    bool VisualizaDuplicatas() override { return CriaFormulario({})->VisualizaDuplicatas(); }
    bool GerarNotificacaoEnvioBoleto(const impressao::OpcoesBoleto& opcoes, qint64 SequencialTitulo, bool Enviar) override
    {
        return CriaFormulario(opcoes)->GerarNotificacaoEnvioBoleto(SequencialTitulo, Enviar);
    }
};

// Being static, the object registers itself while the library loads, before an entry point can be
// called, and withdraws when the library's statics are destroyed.
ImpressaoDoFormulario impressaoBoletos;

// One template-documents window per call, never shown, released afterwards
// (also after a failure).
class DocumentosDaJanela : public impressao::ImpressaoDocumentos {
public:
    DocumentosDaJanela() { impressao::RegistraImpressaoDocumentos(this); }
    ~DocumentosDaJanela() override
    {
        if (impressao::registro::impressaoDocumentos == this)
            impressao::RegistraImpressaoDocumentos(nullptr);
    }
    // Printing and viewing differ in the method called on the window; both pass the same
    // parameters, the window's own B_Visualiza and the model's number.
    void ImprimeDocumentoSemTela(double IdModelo, const impressao::ParametrosDocumento& Parametros) override
    {
        std::unique_ptr<TF_ImprimeDocumento> f(platform::ui::CreateForm<TF_ImprimeDocumento>(nullptr));
        f->ImprimeDocumentoSemTela(Parametros, f->B_Visualiza, IdModelo);
    }
    void VisualizaDocumentoSemTela(double IdModelo, const impressao::ParametrosDocumento& Parametros) override
    {
        std::unique_ptr<TF_ImprimeDocumento> f(platform::ui::CreateForm<TF_ImprimeDocumento>(nullptr));
        f->VisualizaDocumentoSemTela(Parametros, f->B_Visualiza, IdModelo);
    }
};

DocumentosDaJanela impressaoDocumentos;

// The trip documents' window, without owner, released when it closes.
class DocumentosViagemDaJanela : public impressao::DocumentosViagem {
public:
    DocumentosViagemDaJanela() { impressao::RegistraDocumentosViagem(this); }
    ~DocumentosViagemDaJanela() override
    {
        if (impressao::registro::documentosViagem == this)
            impressao::RegistraDocumentosViagem(nullptr);
    }
    void ImprimeDocumentosViagem() override
    {
        std::unique_ptr<TF_eDocImpressaoDocumentos> f(platform::ui::CreateForm<TF_eDocImpressaoDocumentos>(nullptr));
        // ShowModal returns when the user closes the window, and the pointer then frees it;
        // showing it modeless here would destroy it at once.
        f->ShowModal();
    }
};

DocumentosViagemDaJanela documentosViagem;

// Holds no state and creates no form: the calls go straight to the plugboleto routines. Datasets
// come in by reference and remain the caller's, so they must stay alive until the call returns.
class ServicoWebDasRotinas : public impressao::ServicoBoletosWeb {
public:
    ServicoWebDasRotinas() { impressao::RegistraServicoBoletosWeb(this); }
    ~ServicoWebDasRotinas() override
    {
        if (impressao::registro::servicoBoletosWeb == this)
            impressao::RegistraServicoBoletosWeb(nullptr);
    }

    void IncluirBoletosPlugBoleto(platform::db::DataSet& Titulos, platform::db::DataSet* Observacao, QTextEdit* Log) override
    {
        impressao::plugboleto::IncluirBoletosPlugBoleto(Titulos, Observacao, Log);
    }
    void SolicitarImpressaoBoletosPlugBoleto(platform::db::DataSet& Titulos, const QString& Origem, const QString& Chamada,
                                             const QString& Justificativa) override
    {
        impressao::plugboleto::SolicitarImpressaoBoletosPlugBoleto(Titulos, Origem, Chamada, Justificativa);
    }
    QString ImprimirBoletosPlugBoleto(platform::db::DataSet& Titulos, const QString& Acao, QTextEdit* Log,
                                      const QString& Pasta) override
    {
        return impressao::plugboleto::ImprimirBoletosPlugBoleto(Titulos, Acao, Log, Pasta);
    }
    void IncluirEImprimirBoletosNotas(QTextEdit* Log) override { impressao::plugboleto::IncluirEImprimirBoletosNotas(Log); }
    QString SqlDadosBoletoTitulos() const override
    {
        // Wraps the laser boleto query, taken for origin "M", as a derived table so that one more
        // column can be added without touching it. The alias b is what b.* refers to, and the
        // country is the constant 'Brasil' in all rows. The quotes around the column name keep its
        // capitals, which PostgreSQL would otherwise fold to lower case.
        return QStringLiteral("SELECT b.*, 'Brasil' AS \"SacadoEnderecoPais\"\n  FROM (")
               + impressao::SqlDaOrigem(impressao::SqlBoletoLaser(), QStringLiteral("M")) + QStringLiteral(") b");
    }
    // Handed on as it is, without the country column that SqlDadosBoletoTitulos adds.
    QString SqlDadosBoletoDesenhado() const override { return impressao::SqlDadosBoletoDesenhado(); }
};

ServicoWebDasRotinas servicoBoletosWeb;

// One report form per call, released after it.
class DivergenciasDoRelatorio : public impressao::DivergenciasHomologacao {
public:
    DivergenciasDoRelatorio() { impressao::RegistraDivergenciasHomologacao(this); }
    ~DivergenciasDoRelatorio() override
    {
        if (impressao::registro::divergenciasHomologacao == this)
            impressao::RegistraDivergenciasHomologacao(nullptr);
    }

    // The check needs no form, so callers can ask whether there is anything to print before a
    // report is created.
    bool ExisteDivergenciaHomologacao() override { return impressao::homologacao::ExisteDivergenciaHomologacao(); }
    void Pr_ImprimeDivergenciaHomologacao() override
    {
        std::unique_ptr<TF_Rel_DivergenciaHomologacao> relatorio(
            platform::ui::CreateForm<TF_Rel_DivergenciaHomologacao>(nullptr));
        relatorio->Pr_ImprimeDivergenciaHomologacao();
    }
};

DivergenciasDoRelatorio divergenciasHomologacao;

// Report models of the template documents, on the layouts' template format.
struct ModelosRelatorio {
    // What is registered is the address of the member, not of this object. Members are built
    // before the constructor body runs, so the renderer is complete by the time others can reach
    // it.
    ModelosRelatorio() { impressao::RegistraImpressaoModeloRelatorio(&renderizador); }
    ~ModelosRelatorio()
    {
        // Compares with the member's address because that is the pointer that was registered. The
        // destructor body runs before members are destroyed, so the slot is cleared while the
        // renderer still exists.
        if (impressao::registro::impressaoModeloRelatorio == &renderizador)
            impressao::RegistraImpressaoModeloRelatorio(nullptr);
    }
    // Held by value, so it lives exactly as long as its registration needs it.
    impressao::RelatorioModeloDocumento renderizador;
};

ModelosRelatorio modelosRelatorio;

// The withholding receipts of the payment write-off, on the stored layouts.
struct ComprovantesRetencao {
    // Same arrangement as ModelosRelatorio: the member is complete before its address is
    // registered and is withdrawn before it is destroyed.
    ComprovantesRetencao() { impressao::RegistraImpressaoComprovanteRetencao(&nosLayouts); }
    ~ComprovantesRetencao()
    {
        if (impressao::registro::impressaoComprovanteRetencao == &nosLayouts)
            impressao::RegistraImpressaoComprovanteRetencao(nullptr);
    }
    impressao::ComprovanteRetencaoNosLayouts nosLayouts;
};

ComprovantesRetencao comprovantesRetencao;

}  // namespace

// Invoices on pre-printed forms from the e-document window: the confirmation
// dialog released after use, one print job per invoice on its layout.
#include "src/printing/api/ImpressaoNotaFormulario.h"
#include "src/printing/layouts/FormularioPapel.h"
#include "src/printing/layouts/ImpressaoLayoutNota.h"
#include "src/printing/layouts/U_eDocValidaNumeroNota.h"
#include "platform/ui/DialogTypes.h"

#include <QPrinter>

namespace {

// Groups the steps of printing on pre-printed paper: defining the custom paper size, confirming
// the number, and printing. They share no state here, so the caller decides their order.
class NotasEmFormulario : public korva::impressao::ImpressaoNotaFormulario {
public:
    NotasEmFormulario() { korva::impressao::RegistraImpressaoNotaFormulario(this); }
    ~NotasEmFormulario() override
    {
        if (korva::impressao::registro::impressaoNotaFormulario == this)
            korva::impressao::RegistraImpressaoNotaFormulario(nullptr);
    }
    void SetCustomForm(const QString& nome, int larguraCm, int alturaCm) override
    {
        korva::impressao::DefineFormularioPersonalizado(nome, larguraCm, alturaCm);
    }
    bool ConfirmaNumeroNota(double numeroNota) override
    {
        std::unique_ptr<TF_eDocValidaNumeroNota> dialogo(platform::ui::CreateForm<TF_eDocValidaNumeroNota>(nullptr));
        // The number has to be in the dialog before it is shown, since ShowModal does not return
        // until the user has answered.
        dialogo->v_numero_nota = numeroNota;
        // Only mrOk confirms; closing the dialog in another way counts as a refusal.
        return dialogo->ShowModal() == platform::ui::mrOk;
    }
    void ImprimeNota(qint64 idNotaFiscal, const QString& impressora) override
    {
        // A new printer object for each invoice, so settings made for one do not carry over to the
        // next. The name in impressora is passed on separately, as the object is created without
        // choosing a printer.
        QPrinter printer(QPrinter::HighResolution);
        korva::impressao::ImprimeNotaEmLayout(idNotaFiscal, printer, impressora);
    }
};

NotasEmFormulario notasEmFormulario;

}  // namespace

// The incoming-invoice lists' print dialog, configured print routine,
// single-invoice report and materials receipt.
#include "src/printing/api/ImpressaoNotasEntrada.h"
#include "src/printing/formularios_entrada/ImpressaoListasNotas.h"

namespace {

// Passes the caller's list by reference to the print routines, which work on that same list and
// not on a copy. The list must therefore stay alive for the whole call.
class ImpressaoDasListasNotas : public korva::impressao::ImpressaoNotasEntrada {
public:
    ImpressaoDasListasNotas() { korva::impressao::RegistraImpressaoNotasEntrada(this); }
    ~ImpressaoDasListasNotas() override
    {
        if (korva::impressao::registro::impressaoNotasEntrada == this)
            korva::impressao::RegistraImpressaoNotasEntrada(nullptr);
    }
    bool ConfirmaImpressao(korva::impressao::ListaNotasEntrada& Lista) override
    {
        // The answer comes back unchanged and nothing is printed from here on a yes; the caller
        // goes on to one of the methods below.
        return korva::formularios_entrada::ConfirmaImpressao(Lista);
    }
    void ImprimeNaRotinaConfigurada(korva::impressao::ListaNotasEntrada& Lista) override
    {
        korva::formularios_entrada::ImprimeNaRotinaConfigurada(Lista);
    }
    void RelatorioNotaEntradaUnica(korva::impressao::ListaNotasEntrada& Lista) override
    {
        korva::formularios_entrada::MostraRelatorioNotaEntradaUnica(Lista);
    }
    void ReciboMateriais(korva::impressao::ListaNotasEntrada& Lista) override
    {
        korva::formularios_entrada::ImprimeReciboMateriais(Lista);
    }
};

ImpressaoDasListasNotas impressaoListasNotas;

}  // namespace

// "Certificados" of the e-document window: one certificate and guide dialog
// per selected document, owned by the application, released when it closes.
#include "src/edocs/api/CertificadoInspecao.h"
#include "src/printing/formularios_entrada/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace {

class CertificadoDoDialogo : public korva::edoc::CertificadoInspecao {
public:
    CertificadoDoDialogo() { korva::edoc::RegistraCertificadoInspecao(this); }
    ~CertificadoDoDialogo() override
    {
        if (korva::edoc::registro::certificado == this)
            korva::edoc::RegistraCertificadoInspecao(nullptr);
    }
    // The owner argument is ignored because the application creates the dialog. The document goes
    // in at construction, so the dialog has it before it is shown.
    void ImprimeCertificado(QObject* /*Dono*/, const korva::edoc::DocumentoCertificado& Documento) override
    {
        const std::unique_ptr<TF_Rel_Nota_Avulsa_Certificado_Inspecao> dialogo(
            platform::ui::Application::Instance().CreateForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(Documento));
        // Blocks until the dialog closes, so a caller going through several documents shows them
        // one after another; the pointer frees each dialog before the next is created.
        dialogo->ShowModal();
    }
};

CertificadoDoDialogo certificadoInspecao;

}  // namespace
