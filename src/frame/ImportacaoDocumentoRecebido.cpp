// The invoice list reaches the XML import window through the importer it
// declares; this library registers the one that opens the newer window.
#include "platform/ui/Form.h"
#include "src/foundation/core/Formatacao.h"
#include "src/invoice_entry/ImportadorDocumentoRecebido.h"
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include <QLineEdit>

namespace {

using namespace korva::nota_entrada;

class JanelaImportacaoNovo : public JanelaImportacaoDocumento {
public:
    explicit JanelaImportacaoNovo(const DocumentoParaImportar& documento)
        : janela_(platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr))
    {
        janela_->CodigoEmpresa = documento.empresa;
        janela_->UfEmpresa = documento.ufEmpresa;
        janela_->nChaveAcesso = documento.chave;
        janela_->nEspecie = documento.especie;
        janela_->XMLDocument1 = documento.xml;
        janela_->ExecutaWS(documento.especie);
    }

    QString CnpjEmitente() const override { return janela_->CNPJEmitente; }

    void Mostra(qint64 codigoFornecedor) override
    {
        if (janela_->nEspecie == QLatin1String("NFE"))
            janela_->codigo_fornecedor = codigoFornecedor;
        janela_->ShowModal();
    }

    void GravaSemMostrar(const DadosMultiCte& dados) override
    {
        janela_->ModoMultiCTe = true;
        janela_->HabilitaDesabilitaImpostoEntradaAutomatico();
        janela_->CarregaDadosNotaFiscal();
        const QString emissao = korva::DateToStr(dados.dataEmissao.date());
        janela_->edt_DataEmi->setText(emissao);
        janela_->edt_Data->setText(emissao);
        janela_->edt_CategoriaEntrada->setText(QString::number(dados.categoria));
        janela_->edt_CategoriaEntradaExit();
        janela_->MultiCte_CONTA = dados.conta.toDouble();
        janela_->MultiCte_OBJETO_CUSTO = double(dados.objetoCusto);
        janela_->MultiCte_DESCR_CONTA_CONTABIL_MC = dados.descricaoConta;
        janela_->MultiCte_DESCR_OBJETO_CUSTO_MC = dados.descricaoObjetoCusto;
        janela_->B_GravaClick();
    }

private:
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos> janela_;
};

class ImportadorJanelaNovo : public ImportadorDocumentoRecebido {
public:
    ImportadorJanelaNovo() { RegistraImportadorDocumentoRecebido(this); }
    std::unique_ptr<JanelaImportacaoDocumento> Carrega(const DocumentoParaImportar& documento) override
    {
        return std::make_unique<JanelaImportacaoNovo>(documento);
    }
};

ImportadorJanelaNovo importador;

}  // namespace
