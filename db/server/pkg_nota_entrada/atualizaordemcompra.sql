-- Brings the received quantities of the purchase orders an incoming invoice
-- delivers up to date: for each order, the quantity of each material on every
-- invoice linked to it (korva_mat.ordem_compra_entregue), spread over the
-- order's items of that material in key order up to what each ordered, the
-- rest on the last one. Both item tables of an order are kept: the purchase
-- items (quantidade_recebida) and the order items (quantidade_entregue).
CREATE OR REPLACE FUNCTION pkg_nota_entrada.atualizaordemcompra(p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    r record;
BEGIN
    FOR r IN SELECT i.id_item_compra AS chave, i.quantidade,
                    coalesce((SELECT sum(ie.quantidade)
                                FROM korva_mat.ordem_compra_entregue e
                                JOIN korva_mat.item_entrada ie ON ie.sequencial_nota_entrada = e.sequencial_nota_entrada
                               WHERE e.ano_ordem_compra = i.ano_ordem_compra
                                 AND e.numero_ordem_compra = i.numero_ordem_compra
                                 AND ie.codigo_material = i.codigo_material), 0) AS recebida,
                    row_number() OVER w = count(*) OVER p AS ultimo,
                    coalesce(sum(i.quantidade) OVER (w ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS antes
               FROM korva_mat.item_compra i
              WHERE (i.ano_ordem_compra, i.numero_ordem_compra) IN
                    (SELECT e.ano_ordem_compra, e.numero_ordem_compra FROM korva_mat.ordem_compra_entregue e
                      WHERE e.sequencial_nota_entrada = p_sequencial_nota_entrada)
             WINDOW p AS (PARTITION BY i.ano_ordem_compra, i.numero_ordem_compra, i.codigo_material),
                    w AS (p ORDER BY i.id_item_compra) LOOP
        UPDATE korva_mat.item_compra
           SET quantidade_recebida = CASE WHEN r.ultimo THEN greatest(r.recebida - r.antes, 0)
                                          ELSE least(greatest(r.recebida - r.antes, 0), coalesce(r.quantidade, 0)) END
         WHERE id_item_compra = r.chave;
    END LOOP;
    FOR r IN SELECT io.sequencial_item_ordem_compra AS chave, io.quantidade,
                    coalesce((SELECT sum(ie.quantidade)
                                FROM korva_mat.ordem_compra_entregue e
                                JOIN korva_mat.item_entrada ie ON ie.sequencial_nota_entrada = e.sequencial_nota_entrada
                               WHERE e.sequencial_ordem_compra = io.sequencial_ordem_compra
                                 AND ie.codigo_material = io.codigo_material), 0) AS recebida,
                    row_number() OVER w = count(*) OVER p AS ultimo,
                    coalesce(sum(io.quantidade) OVER (w ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS antes
               FROM korva_mat.item_ordem_compra io
              WHERE io.sequencial_ordem_compra IN (SELECT e.sequencial_ordem_compra
                                                     FROM korva_mat.ordem_compra_entregue e
                                                    WHERE e.sequencial_nota_entrada = p_sequencial_nota_entrada)
             WINDOW p AS (PARTITION BY io.sequencial_ordem_compra, io.codigo_material),
                    w AS (p ORDER BY io.sequencial_item_ordem_compra) LOOP
        UPDATE korva_mat.item_ordem_compra
           SET quantidade_entregue = CASE WHEN r.ultimo THEN greatest(r.recebida - r.antes, 0)
                                          ELSE least(greatest(r.recebida - r.antes, 0), coalesce(r.quantidade, 0)) END
         WHERE sequencial_item_ordem_compra = r.chave;
    END LOOP;
END
$$;
