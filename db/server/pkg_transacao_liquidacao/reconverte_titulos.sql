-- The conversion both stand-ins share: with a currency, each title's factor
-- is korva_fin.conversao_moedas to it; with a rate, the rate for titles in
-- another currency than the header's and 1 for the rest.
CREATE OR REPLACE FUNCTION pkg_transacao_liquidacao.reconverte_titulos(
    p_id numeric, p_data_base timestamp, p_indice numeric, p_taxa numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_liquidada numeric;
    v_indice_cabecalho numeric;
BEGIN
    SELECT t.liquidada, t.codigo_indice INTO v_liquidada, v_indice_cabecalho
      FROM korva_fin.transacao_liquidacao t WHERE t.id_transacao_liquidacao = p_id;
    IF NOT FOUND THEN
        RETURN;
    END IF;
    IF v_liquidada = 1 THEN
        RAISE EXCEPTION 'Transação de liquidação % já liquidada.', p_id;
    END IF;
    IF EXISTS (SELECT 1
                 FROM korva_fin.transacao_titulo_receber x
                 JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = x.sequencial_titulo_receber
                WHERE x.id_transacao_liquidacao = p_id
                  AND p_taxa IS NULL
                  AND korva_fin.conversao_moedas(r.codigo_indice, p_indice, p_data_base::date, 'R') IS NULL) THEN
        RAISE EXCEPTION 'Moeda sem cotação em %.', to_char(p_data_base, 'DD/MM/YYYY');
    END IF;
    UPDATE korva_fin.transacao_titulo_receber x
       SET valor_bruto = v.bruto, valor_liquido = v.liquido,
           acrescimo1 = greatest(v.liquido - v.bruto, 0), desconto1 = greatest(v.bruto - v.liquido, 0),
           acrescimo2 = 0, desconto2 = 0
      FROM (SELECT y.id_transacao_titulo_receber,
                   round(coalesce(a.aberto, 0) * f.fator, 2) bruto,
                   round(CASE WHEN r.data_baixa IS NOT NULL THEN 0
                              ELSE coalesce(pkg_titulo_receber.valor_atualizado(r.sequencial_titulo_receber, p_data_base), 0) END
                         * f.fator, 2) liquido
              FROM korva_fin.transacao_titulo_receber y
              JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = y.sequencial_titulo_receber
              LEFT JOIN pkg_titulo_receber.valores_a_liquidar(
                            ARRAY(SELECT z.sequencial_titulo_receber FROM korva_fin.transacao_titulo_receber z
                                   WHERE z.id_transacao_liquidacao = p_id)) a
                     ON a.sequencial_titulo_receber = r.sequencial_titulo_receber
             CROSS JOIN LATERAL (SELECT CASE
                                          WHEN p_taxa IS NULL
                                            THEN korva_fin.conversao_moedas(r.codigo_indice, p_indice, p_data_base::date, 'R')
                                          WHEN r.codigo_indice IS NOT DISTINCT FROM v_indice_cabecalho THEN 1
                                          ELSE p_taxa
                                        END fator) f
             WHERE y.id_transacao_liquidacao = p_id) v
     WHERE x.id_transacao_titulo_receber = v.id_transacao_titulo_receber;
END;
$$;
