#pragma once

#include <QString>

// SQL pieces shared by the outgoing kinds' queries of the NF-e text.
namespace korva::edoc::nfetxt {

// The issuing company's columns (versao .. fone, id, cUF, cMunFG, cDV, tpAmb,
// tpImp, verProc) over aliases e (korva_fis.empresa), cid_e (its city) and
// p (korva_ven.parametros); Sequencial is the invoice key expression and
// Letra the access-key kind ('S', 'E', 'EG').
QString SQLColunasEmitente(const QString& Sequencial, const QString& Letra);

// The recipient's columns (xNomedest .. fonedest) over aliases d (its
// entity), cid_d (its city), pa (korva_fis.pais), pr (the invoice's rural
// property) and x (x.exterior: a foreign customer; x.agri: the property
// stands for the customer).
QString SQLColunasDestinatario();

// The totals (vBC_ICMS .. vNF) of outgoing invoice ns with parameters p;
// Descontos is the vDesc expression.
QString SQLColunasTotaisSaida(const QString& Descontos);

// Expr as Brazilian text: "." for thousands, "," for decimals, two places.
QString SQLNumeroBR(const QString& Expr);

// The item's tax columns (CFOP .. vAliqProd_COFINS) from its lines of
// korva_fis.tributacao_saida, over the laterals of SQLLateraisTributacaoItem;
// Quantidade is the item's quantity expression.
QString SQLColunasTributacaoItem(const QString& Quantidade);
// The laterals icms, ipi, pis, cofins of the invoice's lines for the item
// (Item: the item key expression).
QString SQLLateraisTributacaoItem(const QString& Nota, const QString& Item);

// The carrier's columns (xNome_TRANS .. CPF_CNPJ_TRANS) over aliases t
// (korva_ven.transportadora) and te (its entity).
QString SQLColunasTransportador();

// The totals (vBC_ICMS .. vNF) of incoming invoice n (korva_mat.nota_entrada)
// with parameters p.
QString SQLColunasTotaisEntrada();

// The weights (pesoL, pesoB) of invoice alias Nota, rounded to the company's
// (e) places; blank when the parameter column Exibe is 0.
QString SQLColunasPesos(const QString& Nota, const QString& Exibe);

// The company's (e) municipal registration and, with it, its CNAE (IM, CNAE).
QString SQLColunasInscricaoMunicipal();

}  // namespace korva::edoc::nfetxt
