#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/core/Decimal.h"
#include "src/xml_import/CargaImportacao.h"
#include "src/xml_import/DadosDocumento.h"
#include "src/xml_import/RegrasImpostoEntrada.h"

namespace korva::xml {

using Valor = std::optional<platform::Decimal>;  // empty: the field is null

// One row of the import's item grid: the supplier's values (De) beside the
// company's (Para).
struct LinhaImportacao {
    QString produtoDe;
    QString produtoDescricao;
    int idItem = 0;
    Valor produtoQtde, produtoUnitario, produtoValor, produtoValorLiquido;
    Valor valorFrete, descontoItem, despesasAcessorias;
    QString unidadeMedida;

    QString produtoPara;
    QString descricaoProdutoPara;
    QString unidadeMaterial, unidadeEstoque;
    Valor fatorConversao;
    Valor codigoAlmoxarifado;
    std::optional<int> aplicacaoDireta;

    QString cfopDe, cfopPara;
    QString icmsDe, icmsPara;
    QString ipiDe, ipiPara;
    QString cofinsDe, cofinsPara;

    Valor aliquotaIcms, reducaoIcms, aliquotaIcmsSt, aliquotaIpi, aliquotaPis, aliquotaCofins;
    Valor baseCalculoIcms, baseCalculoIcmsSt, baseCalculoIpi, baseCalculoPis, baseCalculoCofins;
    Valor valorIcms, valorIcmsSt, valorIpi, valorPis, valorCofins;
    Valor idRegraIcms, idRegraIpi, idRegraPisCofins;
    Valor formatoIcmsStRetido;
    Valor aliquotaIcmsStRetido, baseCalculoIcmsStRetido, aliquotaRedIcmsStRetido, valorIcmsStRetido;
};

// What earlier imports remembered, per entry category.
struct MaterialFornecedor {
    QString codigoMaterial;
    qint64 idClassificacaoFiscal = 0;
};

struct PisCofinsMemoria {
    QString para;
    Valor aliquotaPisPadrao, aliquotaCofinsPadrao;
};

struct ParametroCTe {
    QString materialDescricao;  // as stored
    QString codigoMaterial;
    QString unidadeMedida;
    QString cstIcms, cstIpi, cstPisCofins;
    Valor aliquotaIcms, aliquotaIpi, aliquotaPis, aliquotaCofins;
    qint64 idClassificacaoFiscal = 0;
};

class MemoriaMapeamento {
public:
    virtual ~MemoriaMapeamento() = default;
    // The material the supplier's product code (exactly as written) was taken as.
    virtual std::optional<MaterialFornecedor> Material(const QString& cnpjFornecedor, const QString& codigoProduto) = 0;
    virtual std::optional<QString> NaturezaOperacao(const QString& cfop, qint64 categoria) = 0;
    virtual std::optional<QString> SituacaoIcms(const QString& cst, qint64 categoria) = 0;
    virtual std::optional<QString> SituacaoIpi(const QString& cstTresDigitos, qint64 categoria) = 0;
    virtual std::optional<PisCofinsMemoria> SituacaoPisCofins(const QString& cst, qint64 categoria, qint64 codigoEmpresa) = 0;
    // Compared without regard to case.
    virtual std::optional<ParametroCTe> ParametroFrete(qint64 categoria, const QString& descricao) = 0;
    // The IPI situation of an earlier entry of the material from the supplier.
    virtual std::optional<QString> UltimaSituacaoIpi(const QString& codigoMaterial, const QString& cnpjFornecedor,
                                                     const QString& cfopPara) = 0;
};

// Completes a row whose material was just set (name, units, warehouse...).
// Raises "Material não existe ou está bloqueado!" for a material not available.
class ResolucaoMaterial {
public:
    virtual ~ResolucaoMaterial() = default;
    virtual void Completa(LinhaImportacao& linha) = 0;
};

struct CategoriaEntrada {
    qint64 codigo = 0;
    QString descricao;
    bool devolucao = false;
    int informarQtdeAuxiliar = 0;  // the user gives the auxiliary quantity
};

struct ContextoMapeamento {
    VersaoImportacao versao = VersaoImportacao::V3;
    CategoriaEntrada categoria;
    QDate dataEntrada;
    bool regrasAutomaticas = false;
    qint64 codigoEmpresa = 0;
    QString ufEmpresa;
    QString cnpjEmitente;
    FornecedorImportacao fornecedor;
};

// A rule look-up of the older window that failed: the warning of a missing
// rule (empty for any other failure) and the error the window shows after it.
struct FalhaRegraImposto {
    QString aviso;
    QString erro;
};

struct ResultadoMapeamento {
    std::vector<LinhaImportacao> linhas;
    QStringList ordensCompra;  // xPed of the items, in order
    bool permiteAlterarAliquotaPisCofins = false;
    bool mostraRegras = false;
    // The older window maps on past a failed rule look-up, then closes.
    std::vector<FalhaRegraImposto> falhasRegras;
};

// Maps every item of the document for the category. Rows finished before a
// failure stay in `resultado`; the failure (a missing rule, a blocked material,
// a malformed number) is raised. The older window's failed rule look-ups are
// kept in `falhasRegras` instead and the mapping goes on.
void MapeiaItens(const DocumentoVinculado& vinculado, const ContextoMapeamento& contexto, MemoriaMapeamento& memoria,
                 RegrasImpostoEntrada& regras, ResolucaoMaterial& material, ResultadoMapeamento& resultado);

// The first digit the entry CFOP must have for the supplier's CFOP; none when
// any entry CFOP will do.
// The rows the mapping makes of the document: an NF-e's products; a CT-e
// always carries its service.
int LinhasDoDocumento(const DocumentoVinculado& vinculado);

std::optional<int> DigitoCfopEntradaNFe(const QString& cfopDe);

// The same for a CT-e, by the states it runs between: from another state 2,
// from abroad ("EX") 3, within the state 1 unless the category may carry
// interstate freight there (an exception of the state).
std::optional<int> DigitoCfopEntradaCTe(const QString& ufOrigem, const QString& ufDestinatario, bool excecaoInterestadual);

}  // namespace korva::xml
