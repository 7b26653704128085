#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/db/Database.h"

namespace korva::xml {

// A refusal of the import's save, and the edit that takes the focus.
struct RecusaGravacao {
    enum class Foco { Nenhum, DataEntrada, DataEmissao, Categoria };
    QString texto;
    Foco foco = Foco::Nenhum;
};

// What the checks before the transaction read of the window.
struct DadosIniciaisGravacao {
    QString numero;  // nNF: the prefix of the texts
    QDate hoje;
    QDate dataEntrada;  // invalid when empty
    QDate dataEmissao;
    qint64 categoria = 0;
    bool ordemCompraObrigatoria = false;  // the order panel shows and the category asks for an order
    bool semOrdemCompra = false;
    int contrato_despesa = 0;
    qint64 contrato = 0;
    QDate vencimentoContrato;
    int ordem_compra_animais = 0;
    bool semOrdemAnimais = false;
    int solicita_boletim_ocorrencia = 0;
    bool semBoletim = false;
    // The older window checks only the dates and the category.
    bool janelaAntiga = false;
};

// Dates, category, the orders, contract, cattle orders and bulletins the
// category asks for, in that order; the first that fails.
std::optional<RecusaGravacao> ChecaDadosIniciais(const DadosIniciaisGravacao& dados);

// The question when the title's supplier is not the document's.
QString PerguntaFornecedorTitulo();

// A CT-e's referenced invoice must be registered and closed; the box text when
// it is not (the incoming invoice's situation, none when not registered).
std::optional<QString> RecusaDocumentoReferenciado(const QString& chave, const std::optional<QString>& situacao);
std::optional<QString> SituacaoNotaPorChave(platform::db::Database& banco, const QString& chave, qint64 codigoEmpresa);

// The company already carries an invoice with this key (the 44 digits): the
// text that refuses the import.
std::optional<QString> RecusaChaveDuplicada(platform::db::Database& banco, const QString& chave, qint64 codigoEmpresa);

// The mapped (PARA) values of a row that the save needs.
struct CamposParaLinha {
    bool agrupar = false;  // "Agrupar Qtde": the row goes into its group as it is
    QString produtoPara, cfopPara, icmsPara, ipiPara, cofinsPara;
};
std::optional<QString> RecusaCamposPara(const QString& numero, const CamposParaLinha& linha);

// Direct-application items must be covered by their cost rows, material by material.
struct ItemAplicacaoDireta {
    QString material;
    bool aplicacaoDireta = false;
    platform::Decimal valorLiquido;
    platform::Decimal valorIcmsSt;
};
struct CustoMaterial {
    QString material;
    platform::Decimal valor;
};
std::optional<QString> RecusaAplicacaoDireta(const QString& numero, const std::vector<ItemAplicacaoDireta>& itens,
                                             const std::vector<CustoMaterial>& custos);

// The older window's check: the direct-application rows of a material, in
// index order, summed without ICMS-ST and compared in whole units; the first
// material whose cost rows differ.
std::optional<QString> MaterialSemCustoAntigo(const std::vector<ItemAplicacaoDireta>& itens,
                                              const std::vector<CustoMaterial>& custos);

// The titles add up to the document total, in cents (rounded half to even);
// the older window compares whole units.
bool TitulosConferem(const std::vector<platform::Decimal>& valores, const platform::Decimal& totalDocumento,
                     int casas = 2);
inline const QString kRecusaTitulos = QStringLiteral("Valor dos Títulos não confere com os itens da nota.");

// The issuer as the category needs it: a supplier, or a customer for a return.
struct PapelEntidade {
    qint64 codigoFornecedor = 0;
    qint64 codigoCliente = 0;
};
// Raises the refusal (after the number) when the entity has not the role.
PapelEntidade LePapelEntidade(platform::db::Database& banco, const QString& numero, qint64 idEntidade, bool devolucao);

}  // namespace korva::xml
