-- The open titles receivable (no DATA_BAIXA) as the settlement lists them:
-- the title, its species code, the customer's name, what is still open and
-- the days late today (0 when not yet due).
CREATE OR REPLACE VIEW korva_fin.v_titulo_receber_aberto AS
    SELECT t.sequencial_titulo_receber, t.codigo_empresa, t.codigo_empresa_local, t.codigo_cliente,
           t.codigo_representante, t.id_especie_cobranca, t.numero_titulo, t.numero_titulo_banco,
           t.data_emissao, t.data_vencimento, t.data_desconto, t.desconto, t.abatimento, t.valor,
           t.codigo_indice, t.codigo_empenho, e.codigo_especie, c.razao_social AS favorecido,
           pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber) AS valor_aberto,
           greatest(korva.agora()::date - t.data_vencimento::date, 0) AS dias_atraso
      FROM korva_fin.titulo_receber t
      LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
      LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
     WHERE t.data_baixa IS NULL;
