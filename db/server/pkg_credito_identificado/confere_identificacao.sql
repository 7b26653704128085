-- Before an identification of an unidentified credit is written: holds the
-- credit, and the title or cheque it pays, until the caller's transaction
-- ends, and reads again, once they are held, what is already identified of
-- them. Of two clerks identifying one credit, or one title or cheque, at
-- once, the second waits for the first and is refused with what it did:
-- a reversed credit, a credit whose identified net would pass its value, a
-- title or cheque settled meanwhile, or a gross above what is still open of
-- it (compared only when the receipt is in the title's own currency).
-- Writes nothing.
CREATE OR REPLACE PROCEDURE pkg_credito_identificado.confere_identificacao(
    p_credito numeric, p_liquido numeric, p_titulo numeric, p_cheque numeric, p_bruto numeric,
    p_moeda_recebimento numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_credito record;
    v_identificado numeric;
    v_titulo record;
    v_aberto numeric;
    v_cheque record;
BEGIN
    SELECT c.valor, c.usuario_estorno, c.sequencial_movimento_bancario INTO v_credito
      FROM korva_fin.credito_indefinido c WHERE c.sequencial_credito_indefinido = p_credito
       FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Crédito % não encontrado.', p_credito;
    END IF;
    IF v_credito.usuario_estorno IS NOT NULL THEN
        RAISE EXCEPTION 'O crédito % foi estornado por outro usuário.', p_credito;
    END IF;
    SELECT (SELECT coalesce(sum(r.valor_liquido), 0) FROM korva_fin.recebimento_titulo r
             WHERE r.sequencial_movimento_bancario = v_credito.sequencial_movimento_bancario
               AND EXISTS (SELECT 1 FROM korva_fin.credito_identificado ci
                            WHERE ci.id_recebimento_titulo = r.sequencial_recebimento_titulo))
         + (SELECT coalesce(sum(m.valor_liquido), 0) FROM korva_fin.movimento_cheque_pre m
             WHERE m.sequencial_movimento_bancario = v_credito.sequencial_movimento_bancario)
         + (SELECT coalesce(sum(m.valor), 0) FROM korva_fin.credito_identificado_devolucao d
              JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = d.sequencial_movimento_bancario
             WHERE d.sequencial_credito_indefinido = p_credito)
      INTO v_identificado;
    IF v_identificado + coalesce(p_liquido, 0) > coalesce(v_credito.valor, 0) THEN
        RAISE EXCEPTION 'ATENÇÃO: O Total líquido dos (Títulos, Cheques e Devoluções Créditos) ultrapassam o valor do crédito!';
    END IF;

    IF p_titulo IS NOT NULL THEN
        SELECT coalesce(nullif(trim(t.numero_titulo), ''), t.sequencial_titulo_receber::text) AS numero, t.data_baixa,
               t.codigo_indice, coalesce(t.valor, 0) - coalesce(t.abatimento, 0) - coalesce(t.desconto, 0) AS devido
          INTO v_titulo
          FROM korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo
           FOR NO KEY UPDATE;
        IF NOT FOUND THEN
            RAISE EXCEPTION 'Título receber inexistente nesta empresa!';
        END IF;
        IF v_titulo.data_baixa IS NOT NULL THEN
            RAISE EXCEPTION 'O Título % já foi liquidado por outro usuário. Pesquise o título novamente.', v_titulo.numero;
        END IF;
        IF p_moeda_recebimento IS NULL OR p_moeda_recebimento IS NOT DISTINCT FROM v_titulo.codigo_indice THEN
            v_aberto := v_titulo.devido
                - (SELECT coalesce(sum(x.valor_bruto), 0)
                     FROM (SELECT r.valor_bruto FROM korva_fin.recebimento_titulo r
                            WHERE r.sequencial_titulo_receber = p_titulo
                           UNION ALL
                           SELECT c.valor_bruto FROM korva_fin.recebimento_titulo_cheque c
                            WHERE c.sequencial_titulo_receber = p_titulo
                           UNION ALL
                           SELECT f.valor_bruto FROM korva_fin.recebimento_fatura f
                            WHERE f.sequencial_titulo_receber = p_titulo) x);
            IF coalesce(p_bruto, 0) > v_aberto THEN
                RAISE EXCEPTION 'O valor do Título % (R$ %) ultrapassa o valor em aberto (R$ %). Pesquise o título novamente.',
                    v_titulo.numero, korva.formata_moeda(coalesce(p_bruto, 0)), korva.formata_moeda(greatest(v_aberto, 0));
            END IF;
        END IF;
    END IF;

    IF p_cheque IS NOT NULL THEN
        SELECT coalesce(nullif(trim(c.numero_cheque), ''), c.sequencial_cheque_pre::text) AS numero, c.data_baixa,
               coalesce(c.valor, 0) - coalesce(c.valor_baixado, 0) AS aberto
          INTO v_cheque
          FROM korva_fin.cheque_pre c WHERE c.sequencial_cheque_pre = p_cheque
           FOR NO KEY UPDATE;
        IF NOT FOUND THEN
            RAISE EXCEPTION 'Cheque Inexistente nesta empresa!';
        END IF;
        IF v_cheque.data_baixa IS NOT NULL THEN
            RAISE EXCEPTION 'O Cheque % já foi baixado por outro usuário. Pesquise o cheque novamente.', v_cheque.numero;
        END IF;
        IF coalesce(p_bruto, 0) > v_cheque.aberto THEN
            RAISE EXCEPTION 'O valor do Cheque % (R$ %) ultrapassa o valor em aberto (R$ %). Pesquise o cheque novamente.',
                v_cheque.numero, korva.formata_moeda(coalesce(p_bruto, 0)), korva.formata_moeda(greatest(v_cheque.aberto, 0));
        END IF;
    END IF;
END;
$$;
