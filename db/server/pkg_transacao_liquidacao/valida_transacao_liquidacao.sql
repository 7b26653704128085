-- Stand-in: refuses a transaction that may not be settled (rule in
-- docs/LIQUIDACAO_TITULOS.md); otherwise writes nothing. The header and its
-- titles (in key order, so two postings never wait on each other in a
-- circle) stay locked until the caller's transaction ends, and every check
-- reads the titles again once they are held: two cashiers posting one title
-- take turns, and the second is refused with what the first did.
CREATE OR REPLACE PROCEDURE pkg_transacao_liquidacao.valida_transacao_liquidacao(p_id_transacao_liquidacao numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_liquidada numeric;
    v_indice numeric;
    v_quantidade bigint;
    v_titulos numeric;
    v_recebido numeric;
    v_titulo record;
BEGIN
    SELECT t.liquidada, t.codigo_indice INTO v_liquidada, v_indice
      FROM korva_fin.transacao_liquidacao t WHERE t.id_transacao_liquidacao = p_id_transacao_liquidacao
       FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Transação de liquidação % não encontrada.', p_id_transacao_liquidacao;
    END IF;
    IF v_liquidada = 1 THEN
        RAISE EXCEPTION 'Transação de liquidação % já liquidada.', p_id_transacao_liquidacao;
    END IF;
    PERFORM 1 FROM korva_fin.titulo_receber r
     WHERE r.sequencial_titulo_receber IN (SELECT x.sequencial_titulo_receber FROM korva_fin.transacao_titulo_receber x
                                            WHERE x.id_transacao_liquidacao = p_id_transacao_liquidacao)
     ORDER BY r.sequencial_titulo_receber
       FOR NO KEY UPDATE OF r;
    SELECT count(*), coalesce(sum(x.valor_liquido), 0) INTO STRICT v_quantidade, v_titulos
      FROM korva_fin.transacao_titulo_receber x WHERE x.id_transacao_liquidacao = p_id_transacao_liquidacao;
    IF v_quantidade = 0 THEN
        RAISE EXCEPTION 'Transação de liquidação % sem títulos.', p_id_transacao_liquidacao;
    END IF;
    -- Read under the locks: a title another posting settled, in whole or in
    -- part, since this transaction was made.
    FOR v_titulo IN
        -- A title without a number is named by its key.
        SELECT coalesce(nullif(trim(r.numero_titulo), ''), r.sequencial_titulo_receber::text) AS numero_titulo,
               r.data_baixa, x.bruto, a.aberto,
               r.codigo_indice IS NOT DISTINCT FROM v_indice AS mesma_moeda
          FROM (SELECT y.sequencial_titulo_receber, min(y.id_transacao_titulo_receber) AS primeira,
                       sum(coalesce(y.valor_bruto, 0)) AS bruto
                  FROM korva_fin.transacao_titulo_receber y
                 WHERE y.id_transacao_liquidacao = p_id_transacao_liquidacao
                 GROUP BY y.sequencial_titulo_receber) x
          JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = x.sequencial_titulo_receber
          LEFT JOIN pkg_titulo_receber.valores_a_liquidar(
                        ARRAY(SELECT z.sequencial_titulo_receber FROM korva_fin.transacao_titulo_receber z
                               WHERE z.id_transacao_liquidacao = p_id_transacao_liquidacao)) a
                 ON a.sequencial_titulo_receber = x.sequencial_titulo_receber
         ORDER BY x.primeira
    LOOP
        IF v_titulo.data_baixa IS NOT NULL THEN
            RAISE EXCEPTION 'Título % já liquidado.', v_titulo.numero_titulo;
        END IF;
        -- Amounts of another currency than the transaction's are not compared.
        IF v_titulo.mesma_moeda AND v_titulo.bruto > v_titulo.aberto THEN
            RAISE EXCEPTION 'O valor a liquidar do Título % (R$ %) ultrapassa o valor em aberto (R$ %). Pesquise o título novamente.',
                v_titulo.numero_titulo, korva.formata_moeda(v_titulo.bruto), korva.formata_moeda(v_titulo.aberto);
        END IF;
    END LOOP;
    SELECT coalesce(sum(b.valor), 0) INTO v_recebido
      FROM korva_fin.transacao_tipo_baixa b WHERE b.id_transacao_liquidacao = p_id_transacao_liquidacao;
    IF v_recebido <> v_titulos THEN
        RAISE EXCEPTION 'Total recebido (%) difere do total dos títulos (%).',
            to_char(v_recebido, 'FM999999999990.00'), to_char(v_titulos, 'FM999999999990.00');
    END IF;
END;
$$;
