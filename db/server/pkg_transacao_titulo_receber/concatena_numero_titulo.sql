-- A client's title numbers in a settlement transaction, joined by ", " in
-- the order of the titles' keys; empty when the client has none there.
CREATE OR REPLACE FUNCTION pkg_transacao_titulo_receber.concatena_numero_titulo(
    p_id_transacao_liquidacao numeric, p_codigo_cliente numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT string_agg(r.numero_titulo, ', ' ORDER BY r.sequencial_titulo_receber)
      FROM korva_fin.transacao_titulo_receber t
      JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
     WHERE t.id_transacao_liquidacao = p_id_transacao_liquidacao
       AND r.codigo_cliente = p_codigo_cliente
$$;
