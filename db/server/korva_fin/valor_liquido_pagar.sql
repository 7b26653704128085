-- Net value of a title payable for a receipt: what its payments and invoice
-- offsets paid once it is settled, else what paying it today costs.
CREATE OR REPLACE FUNCTION korva_fin.valor_liquido_pagar(p_sequencial_titulo_pagar numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN t.data_baixa IS NOT NULL THEN
                    coalesce((SELECT sum(p.valor_pago) FROM korva_fin.pagamento_titulo p
                               WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar), 0)
                  + coalesce((SELECT sum(f.valor_pago) FROM korva_fin.pagamento_fatura f
                               WHERE f.sequencial_titulo_pagar = t.sequencial_titulo_pagar), 0)
                ELSE pkg_titulo_pagar.valor_atualizado(t.sequencial_titulo_pagar, korva.agora()::date) END
      FROM korva_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;
