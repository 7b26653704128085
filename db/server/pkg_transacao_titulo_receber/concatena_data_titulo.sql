-- The issue dates (dd/mm/yyyy) of a client's titles in a settlement
-- transaction, joined by ", " in the order of the titles' keys.
CREATE OR REPLACE FUNCTION pkg_transacao_titulo_receber.concatena_data_titulo(
    p_id_transacao_liquidacao numeric, p_codigo_cliente numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT string_agg(to_char(r.data_emissao, 'DD/MM/YYYY'), ', ' ORDER BY r.sequencial_titulo_receber)
      FROM korva_fin.transacao_titulo_receber t
      JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
     WHERE t.id_transacao_liquidacao = p_id_transacao_liquidacao
       AND r.codigo_cliente = p_codigo_cliente
$$;
