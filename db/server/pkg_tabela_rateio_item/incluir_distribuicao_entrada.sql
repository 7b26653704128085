-- Cost rows of an incoming item from an apportionment table: what is left to
-- distribute of the item (total, accessory expenses and freight less the
-- rows it has) split by the table's shares, rounded to cents, the rest on
-- the last row.
CREATE OR REPLACE PROCEDURE pkg_tabela_rateio_item.incluir_distribuicao_entrada(p_id_tabela_rateio numeric,
                                                                               p_codigo_almoxarifado numeric,
                                                                               p_codigo_material numeric,
                                                                               p_sequencial_nota_entrada numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_saldo    numeric;
    v_ultimo   numeric;
BEGIN
    SELECT round(coalesce(i.valor_total, 0) + coalesce(i.despesas_acessorias, 0) + coalesce(i.valor_frete, 0), 2)
           - coalesce((SELECT sum(o.valor) FROM korva_mat.objeto_custo_item_entrada o
                        WHERE o.sequencial_nota_entrada = i.sequencial_nota_entrada
                          AND o.codigo_material = i.codigo_material
                          AND o.codigo_almoxarifado = i.codigo_almoxarifado), 0)
      INTO v_saldo
      FROM korva_mat.item_entrada i
     WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
       AND i.codigo_material = p_codigo_material
       AND i.codigo_almoxarifado = p_codigo_almoxarifado
     LIMIT 1;
    IF coalesce(v_saldo, 0) <= 0 THEN
        RETURN;
    END IF;
    SELECT max(id_tabela_rateio_item) INTO v_ultimo FROM korva_ger.tabela_rateio_item WHERE id_tabela_rateio = p_id_tabela_rateio;
    INSERT INTO korva_mat.objeto_custo_item_entrada
        (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
         codigo_empenho, codigo_objeto_custo, valor)
    SELECT nextval('korva_mat.sq_objeto_custo_item_entrada'), p_sequencial_nota_entrada, p_codigo_material,
           p_codigo_almoxarifado, CAST(t.codigo_empenho AS varchar), t.codigo_objeto_custo,
           CASE WHEN t.id_tabela_rateio_item = v_ultimo
                THEN v_saldo - coalesce((SELECT sum(round(v_saldo * o.percentual / 100, 2))
                                           FROM korva_ger.tabela_rateio_item o
                                          WHERE o.id_tabela_rateio = p_id_tabela_rateio
                                            AND o.id_tabela_rateio_item <> v_ultimo), 0)
                ELSE round(v_saldo * t.percentual / 100, 2) END
      FROM korva_ger.tabela_rateio_item t
     WHERE t.id_tabela_rateio = p_id_tabela_rateio
     ORDER BY t.id_tabela_rateio_item;
END;
$$;
