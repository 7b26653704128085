-- Brings an item's split by cost object from its old shares of the invoice
-- discount and expenses to the new ones: the change of the item's cost
-- ((new expenses - old expenses) - (new discount - old discount)) is spread
-- over the item's split rows in proportion to their values, in cents; the
-- rounding remainder goes to the row with the highest id. An item without
-- split rows, or whose cost does not change, is left as it is.
CREATE OR REPLACE PROCEDURE pkg_item_entrada.atualizar_distribuicao_financ(p_sequencial_item_entrada numeric,
                                                                          p_old_desconto_nota numeric,
                                                                          p_old_despesas_acessorias numeric,
                                                                          p_new_desconto_nota numeric,
                                                                          p_new_despesas_acessorias numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_variacao numeric;
    v_total numeric;
    v_distribuido numeric;
    v_ultimo numeric;
    v_item korva_mat.item_entrada%ROWTYPE;
BEGIN
    v_variacao := (coalesce(p_new_despesas_acessorias, 0) - coalesce(p_old_despesas_acessorias, 0))
                - (coalesce(p_new_desconto_nota, 0) - coalesce(p_old_desconto_nota, 0));
    IF v_variacao = 0 THEN
        RETURN;
    END IF;
    SELECT * INTO v_item FROM korva_mat.item_entrada WHERE sequencial_item_entrada = p_sequencial_item_entrada;
    IF NOT FOUND THEN
        RETURN;
    END IF;
    SELECT sum(o.valor), max(o.id_objeto_custo_item_entrada) INTO v_total, v_ultimo
      FROM korva_mat.objeto_custo_item_entrada o
     WHERE o.sequencial_nota_entrada = v_item.sequencial_nota_entrada
       AND o.codigo_material = v_item.codigo_material
       AND o.codigo_almoxarifado = v_item.codigo_almoxarifado;
    IF v_ultimo IS NULL OR coalesce(v_total, 0) = 0 THEN
        RETURN;
    END IF;
    UPDATE korva_mat.objeto_custo_item_entrada o
       SET valor = o.valor + round(v_variacao * o.valor / v_total, 2)
     WHERE o.sequencial_nota_entrada = v_item.sequencial_nota_entrada
       AND o.codigo_material = v_item.codigo_material
       AND o.codigo_almoxarifado = v_item.codigo_almoxarifado
       AND o.id_objeto_custo_item_entrada <> v_ultimo;
    SELECT coalesce(sum(o.valor), 0) INTO v_distribuido
      FROM korva_mat.objeto_custo_item_entrada o
     WHERE o.sequencial_nota_entrada = v_item.sequencial_nota_entrada
       AND o.codigo_material = v_item.codigo_material
       AND o.codigo_almoxarifado = v_item.codigo_almoxarifado
       AND o.id_objeto_custo_item_entrada <> v_ultimo;
    UPDATE korva_mat.objeto_custo_item_entrada
       SET valor = v_total + v_variacao - v_distribuido
     WHERE id_objeto_custo_item_entrada = v_ultimo;
END
$$;
