/*
 * Supplies the SQL text for maintaining banks and the rows that hang on them; nothing is executed
 * here, and the functions take no arguments and share no state, so each returns the same text on
 * every call. The caller prepares the statement and fills the named placeholders. Update and
 * delete statements find their row through an :OLD_ placeholder, which must hold the key as it was
 * read, while the plain placeholders carry the new values. The child lists are filtered by bank,
 * except the layout fields, which are filtered by bar-code type, so a type has to be chosen before
 * its fields can be listed.
 */
#include "src/payables/SQLBanco.h"

namespace korva::titulo_pagar {

// The left join keeps a bank that has no current account; its two account columns are then null.
// The account's name is renamed to nome_conta_corrente because b.* already brings a column called
// nome.
QString SQLListaBanco()
{
    return QStringLiteral(R"SQL(SELECT /*PRG# 3466*/ b.*, cc.numero_conta, cc.nome AS nome_conta_corrente
  FROM korva_fin.banco b
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = b.sequencial_conta_corrente
 ORDER BY b.codigo_banco)SQL");
}

// Columns and values are paired by position, not by name, so a new column must be added at the
// same place in both lists. A shift would store one cheque coordinate in another's column without
// any error as long as the types agree.
QString SQLInsereBanco()
{
    // A null initial remittance number is stored as '1'; a bound 25 is stored as '25'. The cast
    // gives the placeholder the same character type as the default. Of the two parentheses at the
    // end, the first closes VALUES and the second ends the raw string.
    return QStringLiteral(R"SQL(INSERT /*PRG# 3466*/ INTO korva_fin.banco
      (CODIGO_BANCO, NOME, HOME_PAGE, BANCO_CORRESPONDENTE, REMESSA_PAGAMENTO_ELETRONICO,
       RETORNO_PAGAMENTO_ELETRONICO, LEIAUTE_PAGFOR, CODIGO_ISPB, VERSAO_LEIAUTE_ARQUIVO_PAGFOR,
       DENSIDADE_GRAVACAO_PAGFOR, NUMERO_INICIAL_REMESSA_PAGFOR, QUANTIDADE_CHEQUES,
       QUANTIDADE_LINHAS, LARGURA, DIGITO_IMPRESSORA_CHEQUE, LINHA_VALOR, COLUNA_VALOR,
       LINHA_EXTENSO1, COLUNA_EXTENSO1, LINHA_EXTENSO2, COLUNA_EXTENSO2, LINHA_NOMINAL,
       COLUNA_NOMINAL, LINHA_DATA, COLUNA_DATA, LINHA_ANO, COLUNA_ANO, ANO_QUANTIDADE_CASAS,
       LINHA_VENCIMENTO, COLUNA_VENCIMENTO, DESCRICAO_VENCIMENTO, COLUNA_VALOR_CHEQUE2,
       COLUNA_EXTENSO1_CHEQUE2, COLUNA_EXTENSO2_CHEQUE2, COLUNA_NOMINAL_CHEQUE2,
       COLUNA_DATA_CHEQUE2, COLUNA_ANO_CHEQUE2, COLUNA_VALOR_CHEQUE3, COLUNA_EXTENSO1_CHEQUE3,
       COLUNA_EXTENSO2_CHEQUE3, COLUNA_NOMINAL_CHEQUE3, COLUNA_DATA_CHEQUE3, COLUNA_ANO_CHEQUE3,
       IMPRESSAO_OITAVOS, TIPO_NUMERACAO_BOLETO, NUMERO_DOCUMENTO_BOLETO, TAXA, ENDERECO, CIDADE,
       CEP, SEQUENCIAL_CONTA_GARANTIDA, INCIDE_FLUXO, SEQUENCIAL_CONTA_COBRANCA)
VALUES (:CODIGO_BANCO, :NOME, :HOME_PAGE, :BANCO_CORRESPONDENTE, :REMESSA_PAGAMENTO_ELETRONICO,
        :RETORNO_PAGAMENTO_ELETRONICO, :LEIAUTE_PAGFOR, :CODIGO_ISPB,
        :VERSAO_LEIAUTE_ARQUIVO_PAGFOR, :DENSIDADE_GRAVACAO_PAGFOR,
        nvl(CAST(:NUMERO_INICIAL_REMESSA_PAGFOR AS varchar),'1'), :QUANTIDADE_CHEQUES, :QUANTIDADE_LINHAS, :LARGURA,
        :DIGITO_IMPRESSORA_CHEQUE, :LINHA_VALOR, :COLUNA_VALOR, :LINHA_EXTENSO1, :COLUNA_EXTENSO1,
        :LINHA_EXTENSO2, :COLUNA_EXTENSO2, :LINHA_NOMINAL, :COLUNA_NOMINAL, :LINHA_DATA,
        :COLUNA_DATA, :LINHA_ANO, :COLUNA_ANO, :ANO_QUANTIDADE_CASAS, :LINHA_VENCIMENTO,
        :COLUNA_VENCIMENTO, :DESCRICAO_VENCIMENTO, :COLUNA_VALOR_CHEQUE2, :COLUNA_EXTENSO1_CHEQUE2,
        :COLUNA_EXTENSO2_CHEQUE2, :COLUNA_NOMINAL_CHEQUE2, :COLUNA_DATA_CHEQUE2,
        :COLUNA_ANO_CHEQUE2, :COLUNA_VALOR_CHEQUE3, :COLUNA_EXTENSO1_CHEQUE3,
        :COLUNA_EXTENSO2_CHEQUE3, :COLUNA_NOMINAL_CHEQUE3, :COLUNA_DATA_CHEQUE3,
        :COLUNA_ANO_CHEQUE3, :IMPRESSAO_OITAVOS, :TIPO_NUMERACAO_BOLETO, :NUMERO_DOCUMENTO_BOLETO,
        :TAXA, :ENDERECO, :CIDADE, :CEP, :SEQUENCIAL_CONTA_GARANTIDA, :INCIDE_FLUXO,
        :SEQUENCIAL_CONTA_COBRANCA))SQL");
}

// The key itself can be changed: to renumber bank 10 as 20, bind CODIGO_BANCO = 20 and
// OLD_CODIGO_BANCO = 10. For an unchanged key both take the same value. If the new code were bound
// to both, the WHERE would look for bank 20 and leave bank 10 as it was.
QString SQLModificaBanco()
{
    // Every listed column is overwritten, so a placeholder bound to null clears what was stored;
    // the initial remittance number is the exception and goes back to '1', as in the insert.
    // Columns not listed, such as sequencial_conta_corrente, keep their value.
    return QStringLiteral(R"SQL(UPDATE /*PRG# 3466*/ korva_fin.banco
   SET codigo_banco = :CODIGO_BANCO, nome = :NOME, home_page = :HOME_PAGE,
       banco_correspondente = :BANCO_CORRESPONDENTE,
       remessa_pagamento_eletronico = :REMESSA_PAGAMENTO_ELETRONICO,
       retorno_pagamento_eletronico = :RETORNO_PAGAMENTO_ELETRONICO,
       leiaute_pagfor = :LEIAUTE_PAGFOR, codigo_ispb = :CODIGO_ISPB,
       versao_leiaute_arquivo_pagfor = :VERSAO_LEIAUTE_ARQUIVO_PAGFOR,
       densidade_gravacao_pagfor = :DENSIDADE_GRAVACAO_PAGFOR,
       numero_inicial_remessa_pagfor = nvl(CAST(:NUMERO_INICIAL_REMESSA_PAGFOR AS varchar),'1'),
       quantidade_cheques = :QUANTIDADE_CHEQUES, quantidade_linhas = :QUANTIDADE_LINHAS,
       largura = :LARGURA, digito_impressora_cheque = :DIGITO_IMPRESSORA_CHEQUE,
       linha_valor = :LINHA_VALOR, coluna_valor = :COLUNA_VALOR, linha_extenso1 = :LINHA_EXTENSO1,
       coluna_extenso1 = :COLUNA_EXTENSO1, linha_extenso2 = :LINHA_EXTENSO2,
       coluna_extenso2 = :COLUNA_EXTENSO2, linha_nominal = :LINHA_NOMINAL,
       coluna_nominal = :COLUNA_NOMINAL, linha_data = :LINHA_DATA, coluna_data = :COLUNA_DATA,
       linha_ano = :LINHA_ANO, coluna_ano = :COLUNA_ANO,
       ano_quantidade_casas = :ANO_QUANTIDADE_CASAS, linha_vencimento = :LINHA_VENCIMENTO,
       coluna_vencimento = :COLUNA_VENCIMENTO, descricao_vencimento = :DESCRICAO_VENCIMENTO,
       coluna_valor_cheque2 = :COLUNA_VALOR_CHEQUE2,
       coluna_extenso1_cheque2 = :COLUNA_EXTENSO1_CHEQUE2,
       coluna_extenso2_cheque2 = :COLUNA_EXTENSO2_CHEQUE2,
       coluna_nominal_cheque2 = :COLUNA_NOMINAL_CHEQUE2,
       coluna_data_cheque2 = :COLUNA_DATA_CHEQUE2, coluna_ano_cheque2 = :COLUNA_ANO_CHEQUE2,
       coluna_valor_cheque3 = :COLUNA_VALOR_CHEQUE3,
       coluna_extenso1_cheque3 = :COLUNA_EXTENSO1_CHEQUE3,
       coluna_extenso2_cheque3 = :COLUNA_EXTENSO2_CHEQUE3,
       coluna_nominal_cheque3 = :COLUNA_NOMINAL_CHEQUE3,
       coluna_data_cheque3 = :COLUNA_DATA_CHEQUE3, coluna_ano_cheque3 = :COLUNA_ANO_CHEQUE3,
       impressao_oitavos = :IMPRESSAO_OITAVOS, tipo_numeracao_boleto = :TIPO_NUMERACAO_BOLETO,
       numero_documento_boleto = :NUMERO_DOCUMENTO_BOLETO, taxa = :TAXA, endereco = :ENDERECO,
       cidade = :CIDADE, cep = :CEP, sequencial_conta_garantida = :SEQUENCIAL_CONTA_GARANTIDA,
       incide_fluxo = :INCIDE_FLUXO, sequencial_conta_cobranca = :SEQUENCIAL_CONTA_COBRANCA
 WHERE codigo_banco = :OLD_CODIGO_BANCO)SQL");
}

// Names just the bank's own row. Bar-code types, statement mappings and product links also carry
// codigo_banco, but this statement does not delete them itself.
QString SQLExcluiBanco()
{
    return QStringLiteral("DELETE /*PRG# 3466*/ FROM korva_fin.banco WHERE codigo_banco = :OLD_CODIGO_BANCO");
}

QString SQLTiposCodBar()
{
    // The tag is a -- comment in the middle of the statement, so the newline right after it is
    // essential: without it the FROM, WHERE and ORDER BY would become part of the comment.
    return QStringLiteral("SELECT t.* --PRG# 3467\n  FROM korva_fin.tipo_codbar t\n WHERE t.codigo_banco = :codigo_banco\n"
                          " ORDER BY t.id_tipo_codbar");
}

// The caller supplies id_tipo_codbar; the statement neither generates it nor returns it. The
// layout fields refer to the type by this id, so the caller needs the value for them too.
QString SQLInsereTipoCodBar()
{
    // The closing -- tag runs to the end of the text, so any clause appended later must go before
    // it or on a new line.
    return QStringLiteral("INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)\n"
                          "VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO, :CODIGO_BARRA_PADRAO) --PRG# 3467");
}

// Both the id and the bank can be changed. The row is found by its former id alone, and the bank
// is not part of the condition.
QString SQLModificaTipoCodBar()
{
    return QStringLiteral("UPDATE korva_fin.tipo_codbar\n   SET id_tipo_codbar = :ID_TIPO_CODBAR, codigo_banco = :CODIGO_BANCO,\n"
                          "       descricao = :DESCRICAO, codigo_barra_padrao = :CODIGO_BARRA_PADRAO\n"
                          " WHERE id_tipo_codbar = :OLD_ID_TIPO_CODBAR --PRG# 3467");
}

// Removes one type by its stored id. The rows of config_boleto that carry this id_tipo_codbar are
// not touched by the statement.
QString SQLExcluiTipoCodBar()
{
    return QStringLiteral("DELETE FROM korva_fin.tipo_codbar WHERE id_tipo_codbar = :OLD_ID_TIPO_CODBAR --PRG# 3467");
}

// Reads from the view v_config_boleto, whereas the insert, update and delete below write to the
// table config_boleto. A column added to the table therefore shows up here only if the view
// exposes it. Rows come grouped by tipo, and by ordem within each tipo.
QString SQLCamposBoleto()
{
    return QStringLiteral("Select /*PRG# 3467*/ *\n  from korva_fin.v_config_boleto\n where ID_TIPO_CODBAR = :ID_TIPO_CODBAR\n"
                          " order by tipo, ordem");
}

// A field row stores both its bar-code type and the bank, although the type row already names a
// bank. The statement does not compare the two, so the caller must bind the pair consistently.
QString SQLInsereCampoBoleto()
{
    return QStringLiteral(R"SQL(INSERT INTO korva_fin.config_boleto
       (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, nome_campo, descricao, posicao, tamanho, tipo)
VALUES (:SEQUENCIAL_CONFIG_BOLETO, :ID_TIPO_CODBAR, :CODIGO_BANCO, :ORDEM, :NOME_CAMPO, :DESCRICAO, :POSICAO, :TAMANHO,
        :TIPO) --PRG# 3467)SQL");
}

// Rewrites the whole row, including its key and its parents. Changing ordem here affects this row
// alone; the other fields are not renumbered, so moving a field between two others may take
// several updates.
QString SQLModificaCampoBoleto()
{
    return QStringLiteral(R"SQL(UPDATE korva_fin.config_boleto
   SET sequencial_config_boleto = :SEQUENCIAL_CONFIG_BOLETO, id_tipo_codbar = :ID_TIPO_CODBAR,
       codigo_banco = :CODIGO_BANCO, ordem = :ORDEM, nome_campo = :NOME_CAMPO, descricao = :DESCRICAO,
       posicao = :POSICAO, tamanho = :TAMANHO, tipo = :TIPO
 WHERE sequencial_config_boleto = :OLD_SEQUENCIAL_CONFIG_BOLETO --PRG# 3467)SQL");
}

QString SQLExcluiCampoBoleto()
{
    return QStringLiteral(
        "DELETE FROM korva_fin.config_boleto WHERE sequencial_config_boleto = :OLD_SEQUENCIAL_CONFIG_BOLETO --PRG# 3467");
}

// Joins historico_bancario twice, because one mapping can point to two different entries, one of
// them for debits. Left joins keep a mapping that has just one of them filled; the other
// description is then null.
QString SQLHistoricosExtrato()
{
    return QStringLiteral(R"SQL(SELECT /*PRG# 3467*/ h.*, hc.descricao AS desc_hist_cre, hd.descricao AS desc_hist_deb
  FROM korva_fin.historico_conciliacao_extrato h
  LEFT JOIN korva_fin.historico_bancario hc ON hc.codigo_historico_bancario = h.codigo_historico_bancario
  LEFT JOIN korva_fin.historico_bancario hd ON hd.codigo_historico_bancario = h.codigo_historico_bancario_deb
 WHERE h.codigo_banco = :CODIGO_BANCO
 ORDER BY h.historico_correspondente)SQL");
}

QString SQLInsereHistoricoExtrato()
{
    return QStringLiteral(R"SQL(INSERT /*PRG# 3467*/ INTO korva_fin.historico_conciliacao_extrato
       (id_histor_conciliacao_extrato, codigo_banco, historico_correspondente, forma_busca_hist_bancario,
        codigo_historico_bancario, codigo_historico_bancario_deb, atualiza_extrato)
VALUES (:ID_HISTOR_CONCILIACAO_EXTRATO, :CODIGO_BANCO, :HISTORICO_CORRESPONDENTE, :FORMA_BUSCA_HIST_BANCARIO,
        :CODIGO_HISTORICO_BANCARIO, :CODIGO_HISTORICO_BANCARIO_DEB, :ATUALIZA_EXTRATO))SQL");
}

// Unlike the bank and bar-code updates, this one leaves the id out of the SET list, so the only id
// placeholder to bind is the :OLD_ one.
QString SQLModificaHistoricoExtrato()
{
    return QStringLiteral(R"SQL(UPDATE /*PRG# 3467*/ korva_fin.historico_conciliacao_extrato
   SET codigo_banco = :CODIGO_BANCO, historico_correspondente = :HISTORICO_CORRESPONDENTE,
       forma_busca_hist_bancario = :FORMA_BUSCA_HIST_BANCARIO, codigo_historico_bancario = :CODIGO_HISTORICO_BANCARIO,
       codigo_historico_bancario_deb = :CODIGO_HISTORICO_BANCARIO_DEB, atualiza_extrato = :ATUALIZA_EXTRATO
 WHERE id_histor_conciliacao_extrato = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO)SQL");
}

QString SQLExcluiHistoricoExtrato()
{
    return QStringLiteral("DELETE /*PRG# 3467*/ FROM korva_fin.historico_conciliacao_extrato "
                          "WHERE id_histor_conciliacao_extrato = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO");
}

// The inner join supplies the description, and a link whose product does not exist is left out of
// the list.
QString SQLProdutosBanco()
{
    return QStringLiteral(R"SQL(SELECT /*PRG# 3467*/ bp.id_banco_produto_financeiro, bp.id_produto_financeiro, bp.codigo_banco,
       p.descricao
  FROM korva_fin.banco_produto_financeiro bp
  JOIN korva_fin.produto_financeiro p ON p.id_produto_financeiro = bp.id_produto_financeiro
 WHERE bp.codigo_banco = :CODIGO_BANCO
 ORDER BY bp.id_produto_financeiro)SQL");
}

// A link holds nothing but its own id and the two keys it connects, and this statement does not
// check whether the pair is already there. SQLProdutosDisponiveis is the query that leaves out
// products already linked.
QString SQLInsereProdutoBanco()
{
    return QStringLiteral(R"SQL(INSERT /*PRG# 3467*/ INTO korva_fin.banco_produto_financeiro
       (id_banco_produto_financeiro, id_produto_financeiro, codigo_banco)
VALUES (:ID_BANCO_PRODUTO_FINANCEIRO, :ID_PRODUTO_FINANCEIRO, :CODIGO_BANCO))SQL");
}

QString SQLExcluiProdutoBanco()
{
    return QStringLiteral("DELETE /*PRG# 3467*/ FROM korva_fin.banco_produto_financeiro "
                          "WHERE id_banco_produto_financeiro = :OLD_ID_BANCO_PRODUTO_FINANCEIRO");
}

QString SQLProdutosDisponiveis()
{
    // With products 1, 2 and 3, and 2 linked to the bank, the result is 1 and 3; a link of 2 to
    // another bank does not hide it. The quoted aliases are the exact result column names, accents
    // included, so code that reads by name depends on them.
    return QStringLiteral(R"SQL(SELECT /*PRG# 3467*/ p.id_produto_financeiro "Código", p.descricao "Descrição"
  FROM korva_fin.produto_financeiro p
 WHERE NOT EXISTS (SELECT 1 FROM korva_fin.banco_produto_financeiro bp
                    WHERE bp.id_produto_financeiro = p.id_produto_financeiro
                      AND bp.codigo_banco = :codigo_banco))SQL");
}

QString SQLPesquisaBanco()
{
    // The text is matched with LIKE and the statement adds no wildcard, so the bound value must
    // bring its own: 'BAN%' finds names that start with BAN, while 'BAN' matches that exact name
    // only.
    return QStringLiteral("SELECT /*PRG #6018 */ Nome \"Nome\", Codigo_Banco \"Código\" FROM KORVA_FIN.BANCO "
                          " WHERE Nome like :wordsearch ORDER BY Nome");
}

// Same result columns as SQLPesquisaBanco, so the two can be swapped. The extra condition tests
// that the remittance column is filled in, not that it holds a particular value.
QString SQLPesquisaBancoPagador()
{
    return QStringLiteral("SELECT /*PRG #6018 */ Nome \"Nome\", Codigo_Banco \"Código\" FROM KORVA_FIN.BANCO "
                          " WHERE REMESSA_PAGAMENTO_ELETRONICO is not null and Nome like :wordsearch  ORDER BY Nome");
}

}  // namespace korva::titulo_pagar
