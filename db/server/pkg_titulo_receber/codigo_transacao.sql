-- The settlement transaction that wrote the title off, shown as "Código
-- Transação" in its receipt history: the newest one holding the title. The
-- write-off kind is taken for the callers' sake; kinds settled outside a
-- transaction have none, so the result is then null.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.codigo_transacao(p_sequencial_titulo_receber numeric,
                                                               p_tipo_baixa varchar DEFAULT NULL)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT max(t.id_transacao_liquidacao)
      FROM korva_fin.transacao_titulo_receber t
     WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
