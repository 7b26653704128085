-- Removes a post-dated cheque received for titles and what depends on it: its
-- links, the title receipts it alone paid (their titles reopened by what each
-- took) and the cheque. A cheque already moved (deposited, returned, settled)
-- is refused and nothing is removed.
CREATE OR REPLACE PROCEDURE pkg_cheque_pre.excluir(p_sequencial_cheque_pre numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_receitas numeric[];
BEGIN
    IF EXISTS (SELECT 1 FROM korva_fin.movimento_cheque_pre m WHERE m.sequencial_cheque_pre = p_sequencial_cheque_pre) THEN
        RAISE EXCEPTION 'O cheque % já foi movimentado e não pode ser excluído.', p_sequencial_cheque_pre;
    END IF;
    SELECT array_agg(l.sequencial_recebimento_cheque) INTO v_receitas
      FROM korva_fin.link_recebimento_cheque l
     WHERE l.sequencial_cheque_pre = p_sequencial_cheque_pre
       AND NOT EXISTS (SELECT 1 FROM korva_fin.link_recebimento_cheque o
                        WHERE o.sequencial_recebimento_cheque = l.sequencial_recebimento_cheque
                          AND o.sequencial_cheque_pre <> p_sequencial_cheque_pre);
    DELETE FROM korva_fin.link_recebimento_cheque WHERE sequencial_cheque_pre = p_sequencial_cheque_pre;
    WITH apagados AS (
        DELETE FROM korva_fin.recebimento_titulo_cheque
         WHERE sequencial_recebimento_cheque = ANY (coalesce(v_receitas, '{}'))
        RETURNING sequencial_titulo_receber, valor_liquido)
    UPDATE korva_fin.titulo_receber r
       SET valor_recebido = nullif(greatest(coalesce(r.valor_recebido, 0) - a.liquido, 0), 0), data_baixa = NULL
      FROM (SELECT sequencial_titulo_receber, sum(valor_liquido) liquido FROM apagados GROUP BY 1) a
     WHERE r.sequencial_titulo_receber = a.sequencial_titulo_receber;
    DELETE FROM korva_fin.cheque_pre WHERE sequencial_cheque_pre = p_sequencial_cheque_pre;
END;
$$;
