// The invoice list reaches the XML import window through the importer it
// declares; this library registers the one that opens the newer window.
#include "platform/ui/Form.h"
#include "src/foundation/core/Formatacao.h"
#include "src/invoice_entry/ImportadorDocumentoRecebido.h"
#include "src/xml_import/U_Dados_XML_Novo.h"
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include <QLineEdit>

namespace {

using namespace korva::nota_entrada;

// Owns one import window already loaded with one document. The caller then takes one of two
// routes: Mostra lets the user work in the window, GravaSemMostrar fills it and saves by code.
class JanelaImportacaoNovo : public JanelaImportacaoDocumento {
public:
    explicit JanelaImportacaoNovo(const DocumentoParaImportar& documento)
        : janela_(platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr))
    {
        korva::xml::ImportacaoNota importacao = korva::xml::MontaImportacao({korva::xml::VersaoImportacao::V3,
                                                                             documento.empresa, documento.ufEmpresa,
                                                                             documento.especie, 0, documento.xml, {}});
        // The access key is not among MontaImportacao's arguments, so it is added here, before the
        // import is moved into the window; after the move the local object must not be read.
        importacao.chaveAcesso = documento.chave;
        janela_->DefineImportacao(std::move(importacao));
    }

    QString CnpjEmitente() const override { return janela_->Importacao().cnpjEmitente; }

    void Mostra(qint64 codigoFornecedor) override
    {
        // The supplier code goes in for kind NFE; for another kind the import keeps the code it
        // already had.
        if (janela_->Importacao().especie == QLatin1String("NFE"))
            janela_->Importacao().codigoFornecedor = codigoFornecedor;
        janela_->ShowModal();
    }

    void GravaSemMostrar(const DadosMultiCte& dados) override
    {
        // Mode first, then the load, then the fields, so the dates and category below are written
        // over whatever the load left in them.
        janela_->DefineModoMultiCTe(true);
        janela_->HabilitaDesabilitaImpostoEntradaAutomatico();
        janela_->CarregaDadosNotaFiscal();
        const QString emissao = korva::DateToStr(dados.dataEmissao.date());
        const auto tela = janela_->Tela();
        tela.edt_DataEmi->setText(emissao);
        tela.edt_Data->setText(emissao);
        tela.edt_CategoriaEntrada->setText(QString::number(dados.categoria));
        // Setting the text by code does not move the focus, so the field's exit handler is called
        // by hand.
        janela_->edt_CategoriaEntradaExit();
        // Text that is not a whole number becomes account 0: " 123 " gives 123, "12A" gives 0.
        janela_->Importacao().multiCte = korva::xml::ContaMultiCte{dados.conta.trimmed().toLongLong(), dados.objetoCusto,
                                                                    dados.descricaoConta, dados.descricaoObjetoCusto};
        janela_->B_GravaClick();
    }

private:
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos> janela_;
};

class ImportadorJanelaNovo : public ImportadorDocumentoRecebido {
public:
    // Registers a pointer to itself, so the object has to be long-lived, as the static importador
    // is.
    ImportadorJanelaNovo() { RegistraImportadorDocumentoRecebido(this); }
    std::unique_ptr<JanelaImportacaoDocumento> Carrega(const DocumentoParaImportar& documento) override
    {
        return std::make_unique<JanelaImportacaoNovo>(documento);
    }
};

ImportadorJanelaNovo importador;

// The list's "Dados XML" dialog.
class OrigemDadosXml : public OrigemDocumentoXml {
public:
    explicit OrigemDadosXml(QObject* dono) : dialogo_(platform::ui::CreateForm<TF_Dados_XML_Novo>(dono)) {}
    void ImportaXML(const QVariant& codigoEmpresa) override { dialogo_->ImportaXML(nullptr, codigoEmpresa); }
    bool NaTela() const override { return dialogo_->isVisible() || dialogo_->IsShowingModal(); }

private:
    std::unique_ptr<TF_Dados_XML_Novo> dialogo_;
};

// The flag exists so that the lambda runs while the library's statics are built; the factory it
// registers makes a new dialog holder at each call.
const bool origemRegistrada = [] {
    RegistraOrigemDocumentoXml(
        [](QObject* dono) -> std::unique_ptr<OrigemDocumentoXml> { return std::make_unique<OrigemDadosXml>(dono); });
    return true;
}();

}  // namespace
