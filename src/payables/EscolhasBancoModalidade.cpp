/*
 * Applies small rules to a modality row: the functions read some columns through LinhaColunas,
 * write related ones, and tell the caller by their return value whether to move the focus,
 * configure again or show a refusal. No state is kept between calls. The two INSS exits take their
 * lookup as a function pointer, with the database read as default, so the row logic does not
 * depend on the query.
 */
#include "src/payables/EscolhasBancoModalidade.h"

#include "src/foundation/data/ConsultaSql.h"

namespace korva::titulo_pagar {

namespace {
const QString kTipoConta = QStringLiteral("TIPO_CONTA");
const QString kFinalidade = QStringLiteral("FINALIDADE_DOC");

bool Editando(EstadoLinha estado) { return estado != EstadoLinha::Consulta; }

// A value already in the column is kept, so leaving the field a second time changes nothing and
// returns false.
bool PadraoSeVazia(LinhaColunas& linha, const QString& coluna, const QString& valor)
{
    if (!linha.Texto(coluna).isEmpty())
        return false;
    linha.Escreve(coluna, valor);
    return true;
}
}  // namespace

bool AjustaTipoContaDoc(LinhaColunas& linha)
{
    const QString tipo = linha.Texto(kTipoConta);
    // Savings stays savings: "2" is "02", never "01".
    const QString ajustado = tipo == u"2" ? QStringLiteral("02")
                             : tipo.isEmpty() || tipo == u"1" ? QStringLiteral("01")
                                                              : tipo;
    // "01", "02" and codes outside the mapping come through unchanged; without this test every
    // exit would report a change.
    if (ajustado == tipo)
        return false;
    linha.Escreve(kTipoConta, ajustado);
    return true;
}

bool FinalidadePadraoDoc(LinhaColunas& linha) { return PadraoSeVazia(linha, kFinalidade, QStringLiteral("1")); }

bool FinalidadePadraoHsbc(LinhaColunas& linha) { return PadraoSeVazia(linha, kFinalidade, QStringLiteral("20")); }

bool MudaPagamentoFgts(LinhaColunas& linha, EstadoLinha estado)
{
    if (!Editando(estado))
        return false;
    // Compared as a number, so "1" and "1.00" both count. A stored row being edited keeps its
    // taxpayer kind but still returns true.
    if (estado == EstadoLinha::Insercao && linha.Texto(QStringLiteral("PAGAMENTO_FGTS")).toDouble() == 1)
        linha.Escreve(QStringLiteral("TIPO_CONTRIBUINTE"), QStringLiteral("2"));
    return true;
}

CliqueCamaraCompensacao ClicaCamaraCompensacao(bool grupoBanrisulHabilitado, bool pixEscolhido, LinhaColunas& linha,
                                               EstadoLinha estado)
{
    CliqueCamaraCompensacao clique;
    if (grupoBanrisulHabilitado)
        clique.pixHabilitado = pixEscolhido;
    const bool transferenciaPix = linha.Texto(QStringLiteral("MODALIDADE_PAGAMENTO")) == u"45";
    // Clearing comes before the refusal: while editing modality "01" with PIX chosen, the key and
    // its type are emptied and the click is refused as well. With "45" neither happens. In
    // Consulta the row is untouched, yet the refusal can still come.
    if (!transferenciaPix && Editando(estado)) {
        linha.Limpa(QStringLiteral("CHAVE_PIX"));
        linha.Limpa(QStringLiteral("TIPO_CHAVE"));
    }
    if (pixEscolhido && !transferenciaPix)
        clique.recusa = RecusaModalidade{RecusaModalidade::Caixa::Advertencia, kRecusaPixCamara};
    return clique;
}

std::optional<ParametroInss> ParametroInssDoCodigo(qint64 codigo)
{
    const auto q = sql::Abre(QStringLiteral("SELECT /*PRG #6018 */ id_parametro_pagamento_inss, descricao "
                                            "FROM korva_rh.parametro_pagamento_inss WHERE codigo = :CODIGO_PARAMETRO_PAG_INSS"),
                             {{"CODIGO_PARAMETRO_PAG_INSS", codigo}});
    if (q->Eof())
        return std::nullopt;
    return ParametroInss{q->FieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"))->AsString(),
                         q->FieldByName(QStringLiteral("DESCRICAO"))->AsString()};
}

TalvezRecusa SaiCodigoPagamentoInss(LinhaColunas& linha, LeParametroInss le)
{
    // Blank or non-numeric text converts to 0, so "12A" also ends here, without lookup or message.
    const qint64 codigo = linha.Texto(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).trimmed().toLongLong();
    if (codigo == 0)
        return std::nullopt;
    std::optional<ParametroInss> parametro;
    // A failed read leaves the row as it is.
    try {
        parametro = le(codigo);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Both columns are written even without a match, so the id of an earlier code cannot stay
    // beside the new one.
    linha.Escreve(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"), parametro ? parametro->id : QString());
    linha.Escreve(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"), parametro ? parametro->descricao : QString());
    if (parametro)
        return std::nullopt;
    return Erro(kInssNaoLocalizado);
}

void SaiCodigoInssHsbc(LinhaColunas& linha, LeParametroInss le)
{
    const qint64 codigo = linha.Texto(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).trimmed().toLongLong();
    if (codigo == 0)
        return;
    // Nothing is caught here, unlike in SaiCodigoPagamentoInss: an exception from the lookup
    // reaches the caller before the row is touched.
    const std::optional<ParametroInss> parametro = le(codigo);
    linha.Escreve(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"), parametro ? parametro->descricao : QString());
    if (parametro)
        linha.Escreve(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"), parametro->id);
}

QString DescricaoTipoCodBar(qint64 idTipoCodBar, qint64 bancoFornecedor)
{
    // Both keys must match, so a type registered under another bank gives empty text.
    const auto q = sql::Abre(QStringLiteral("SELECT /*PRG #6018 */ descricao FROM korva_fin.tipo_codbar "
                                            "WHERE id_tipo_codbar = :id_tipo_codbar AND codigo_banco = :codigo_banco"),
                             {{"id_tipo_codbar", idTipoCodBar}, {"codigo_banco", bancoFornecedor}});
    return q->Eof() ? QString() : q->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
}

}  // namespace korva::titulo_pagar
