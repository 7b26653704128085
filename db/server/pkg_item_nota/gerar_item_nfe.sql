-- Rebuilds one NF-e item from the invoice item it comes from: quantity, unit,
-- unit value and total (quantity x unit value, to the cent). F: an item of
-- korva_ven.item_saida_produto (by id_item_saida_produto), whose NF-e item is
-- the one it went out as (id_item_nota); ES: an item of korva_mat.item_entrada
-- (by sequencial_item_entrada), whose NF-e item is the one of the same place
-- in the invoice. An item without its NF-e item gets a new one at the end.
-- Other origins are refused: their item tables are not here.
CREATE OR REPLACE FUNCTION pkg_item_nota.gerar_item_nfe(p_item numeric, p_origem varchar, p_regerar numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_nota      numeric;
    v_item_nota numeric;
    v_produto   numeric;
    v_qtd       numeric;
    v_unitario  numeric;
    v_unidade   varchar;
    v_posicao   numeric;
BEGIN
    IF coalesce(p_regerar, 0) <> 1 THEN
        RAISE EXCEPTION 'Somente a regeração de um item de NF-e existente é possível (item %, origem %).',
            p_item, p_origem;
    END IF;
    IF p_origem = 'F' THEN
        SELECT n.id_nota_fiscal, i.id_item_nota, i.sequencial_produto, i.quantidade, i.valor_unitario,
               i.codigo_unidade_medida
          INTO v_nota, v_item_nota, v_produto, v_qtd, v_unitario, v_unidade
          FROM korva_ven.item_saida_produto i
          JOIN korva_nfe.nota_fiscal n ON n.sequencial_nota = i.sequencial_nota_saida AND n.origem = p_origem
         WHERE i.id_item_saida_produto = p_item;
    ELSIF p_origem = 'ES' THEN
        SELECT n.id_nota_fiscal, i.codigo_material, i.quantidade, i.valor_unitario, i.posicao
          INTO v_nota, v_produto, v_qtd, v_unitario, v_posicao
          FROM (SELECT e.*, row_number() OVER (PARTITION BY e.sequencial_nota_entrada
                                               ORDER BY e.sequencial_item_entrada) AS posicao
                  FROM korva_mat.item_entrada e) i
          JOIN korva_nfe.nota_fiscal n ON n.sequencial_nota = i.sequencial_nota_entrada AND n.origem = p_origem
         WHERE i.sequencial_item_entrada = p_item;
        SELECT t.id_item_nota, t.unidade INTO v_item_nota, v_unidade
          FROM korva_nfe.item_nota t WHERE t.id_nota_fiscal = v_nota AND t.numero_item = v_posicao;
    ELSE
        RAISE EXCEPTION 'A regeração de itens de NF-e de origem % não é possível.', p_origem;
    END IF;
    IF v_nota IS NULL THEN
        RAISE EXCEPTION 'Item % (origem %) sem NF-e.', p_item, p_origem;
    END IF;
    IF v_item_nota IS NOT NULL AND EXISTS (SELECT 1 FROM korva_nfe.item_nota WHERE id_item_nota = v_item_nota) THEN
        UPDATE korva_nfe.item_nota
           SET sequencial_produto = v_produto, quantidade = v_qtd, valor_unitario = v_unitario,
               valor_total = round(coalesce(v_qtd, 0) * coalesce(v_unitario, 0), 2),
               unidade = coalesce(v_unidade, unidade)
         WHERE id_item_nota = v_item_nota;
        RETURN;
    END IF;
    SELECT coalesce(max(id_item_nota), 0) + 1 INTO v_item_nota FROM korva_nfe.item_nota;
    INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_produto, unidade,
                                     quantidade, valor_unitario, valor_total)
    SELECT v_item_nota, v_nota, coalesce(max(numero_item), 0) + 1, v_produto, v_unidade, v_qtd, v_unitario,
           round(coalesce(v_qtd, 0) * coalesce(v_unitario, 0), 2)
      FROM korva_nfe.item_nota WHERE id_nota_fiscal = v_nota;
    IF p_origem = 'F' THEN
        UPDATE korva_ven.item_saida_produto SET id_item_nota = v_item_nota WHERE id_item_saida_produto = p_item;
    END IF;
END
$$;
