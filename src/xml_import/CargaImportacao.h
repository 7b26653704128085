#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include "src/xml_import/DadosDocumento.h"

namespace korva::xml {

// The newer import window (NF-e 4.00, CT-e 3.00/4.00) and the older one (NF-e
// 3.10, CT-e 2.00) load alike; the older one offers no advances.
enum class VersaoImportacao { V2, V3 };

struct FornecedorImportacao {
    qint64 codigoFornecedor = 0;  // 0 when the entity is not a supplier
    qint64 idEntidade = 0;
    QString nome;
    QString uf;
    int naturezaEstabelecimento = 0;
    int enquadramentoCliente = 0;
    int enquadramentoFornecedor = 0;
};

QString DescricaoNaturezaEstabelecimento(int natureza);
QString DescricaoEnquadramento(int enquadramento);

// A supplier advance still open, offered to the import.
struct TituloAdiantamento {
    qint64 sequencialTituloPagar = 0;
    QString numeroTitulo;
    QDate dataVencimento;
    platform::Decimal valorAberto;
    int situacaoAprovacao = 0;
    // Shown by the picker of several advances.
    qint64 codigoEmpresa = 0;
    QDate dataEmissao;
    QString descricaoOrigem;
    platform::Decimal valor;
    platform::Decimal ressarcimentoAberto;
    QDate dataBaixa;  // null: never settled
    qint64 codigoFornecedor = 0;
    QString razaoSocialFornecedor;
};

// One parcel of the carrier's rule for freight titles.
struct ParcelaTransportadora {
    bool geraTituloFreteAuto = false;
    int numero = 0;
    platform::Decimal percentual;
    int diasVencimento = 0;
    QString criterioAprovacao;  // "S" or "T"
    int ultimaParcela = 0;
    QString razaoSocial;  // the carrier's name
};

// An invoice found for a referenced key.
struct DocumentoEncontrado {
    qint64 sequencialNotaEntrada = 0;
    QString especie, serie, documento, dataEmissao, valorTotal, codigoModelo;
};

// A title payable the save will create, or an advance it will link.
struct TituloImportacao {
    qint64 fornecedor = 0;
    QString razaoSocial;
    QString numeroDuplicata;
    std::optional<platform::Decimal> valor;  // empty when the document gives none
    qint64 sequencial = 0;
    QDate dataVencimento;
    int aprovado = 0;
    int adiantamento = 0;
    qint64 sequencialTitulo = 0;

    QString AdiantamentoDescricao() const { return adiantamento == 1 ? QStringLiteral("Adiantamento") : QString(); }
};

// A document a CT-e refers to.
struct DocumentoRelacionado {
    QString nota, dataEmissao, especie, serie, chaveAcesso, mod, valor;
    int notaEntradaNaoEncontrada = 0;
    qint64 sequencialNotaEntrada = 0;
};

// What the load reads from the database.
class FonteDadosCarga {
public:
    virtual ~FonteDadosCarga() = default;
    // By code when it is not 0, else by the entity's tax number.
    virtual std::optional<FornecedorImportacao> Fornecedor(qint64 codigoFornecedor, const QString& cnpj) = 0;
    virtual QString UfEmpresa(qint64 codigoEmpresa) = 0;
    // The company's incoming invoice with that access key (newer window).
    virtual std::optional<DocumentoEncontrado> NotaEntradaPorChave(const QString& chave, qint64 codigoEmpresa) = 0;
    // The company's electronic document with that access key (older window).
    virtual std::optional<DocumentoEncontrado> NotaFiscalPorChave(const QString& chave, qint64 codigoEmpresa) = 0;
};

// What the load reads of the payables side: open advances and carrier rules.
class FonteTitulosCarga {
public:
    virtual ~FonteTitulosCarga() = default;
    virtual std::vector<TituloAdiantamento> AdiantamentosAbertos(const QString& cnpjFornecedor, qint64 codigoEmpresa) = 0;
    // The carrier's parcels in order; one row with geraTituloFreteAuto false when it has no rule.
    virtual std::vector<ParcelaTransportadora> ParcelasTransportadora(qint64 codigoFornecedor, qint64 categoria) = 0;
};

// The user's answers to the advance offers.
// The issuer is no registered entity.
class EntidadeNaoCadastrada : public platform::Exception {
public:
    using platform::Exception::Exception;
};

class EscolhaAdiantamentos {
public:
    virtual ~EscolhaAdiantamentos() = default;
    // One open advance: add it?
    virtual bool AdicionaAdiantamento() = 0;
    // Several: the ones chosen, each with the value to take (the picker).
    virtual std::vector<TituloAdiantamento> Escolhe(const std::vector<TituloAdiantamento>& abertos,
                                                   const platform::Decimal& valorTotalNota) = 0;
};

inline const QString kPerguntaAdiantamentoUnico = QStringLiteral(
    "Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse título na Nota Entrada?");
inline const QString kPerguntaAdiantamentos = QStringLiteral(
    "Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos para adicionar na Nota Entrada?");

struct ParametrosCarga {
    VersaoImportacao versao = VersaoImportacao::V3;
    qint64 codigoEmpresa = 0;
    qint64 codigoFornecedor = 0;  // known to the caller, else 0
    qint64 categoria = 0;         // entry category, 0 while none is chosen
};

struct ImportacaoCarregada {
    CabecalhoDocumento cabecalho;
    FornecedorImportacao fornecedor;
    QString ufDestinatario;  // V3
    std::vector<TituloImportacao> titulos;
    std::vector<DocumentoRelacionado> documentos;
    bool titulosEditaveis = false;  // CT-e titles may be added and removed by hand
};

// Fills header, supplier, titles and related documents from the bound document.
// Raises "Entidade não cadastrada" when the issuer is unknown.
ImportacaoCarregada CarregaDocumento(const DocumentoVinculado& vinculado, const ParametrosCarga& parametros,
                                     FonteDadosCarga& fonte, FonteTitulosCarga& titulos,
                                     EscolhaAdiantamentos& escolha);

// Takes an advance total off the values in order, each down to 0, until used up.
void AbateAdiantamento(std::span<TituloImportacao> titulos, platform::Decimal adiantamento);

}  // namespace korva::xml
