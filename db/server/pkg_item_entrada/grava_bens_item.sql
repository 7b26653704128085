-- Makes an item's assets match its data: one asset per stock unit (a
-- fraction counts as one), the first coded p_codigo_inicial, the others the
-- next free codes, every asset with the item's description, category, values
-- and place, and one serial and plate row each. Assets beyond the quantity
-- are removed with their rows. Runs under the asset-code lock.
CREATE OR REPLACE PROCEDURE pkg_item_entrada.grava_bens_item(p_sequencial_item_entrada numeric,
                                                            p_quantidade numeric,
                                                            p_codigo_inicial numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_item     korva_mat.item_entrada%ROWTYPE;
    v_empresa  numeric;
    v_total    integer := greatest(ceil(coalesce(p_quantidade, 0)), 0);
    v_ordem    integer := 0;
    v_bem      record;
    v_codigo   numeric;
BEGIN
    PERFORM pkg_item_entrada.proximo_codigo_bem();
    SELECT * INTO v_item FROM korva_mat.item_entrada WHERE sequencial_item_entrada = p_sequencial_item_entrada;
    IF NOT FOUND THEN
        RETURN;
    END IF;
    SELECT codigo_empresa INTO v_empresa FROM korva_mat.nota_entrada
     WHERE sequencial_nota_entrada = v_item.sequencial_nota_entrada;

    FOR v_bem IN SELECT id_bem FROM korva_fis.bem
                  WHERE sequencial_item_entrada = p_sequencial_item_entrada ORDER BY id_bem LOOP
        v_ordem := v_ordem + 1;
        IF v_ordem > v_total THEN
            DELETE FROM korva_mat.item_entrada_bem WHERE id_bem = v_bem.id_bem;
            DELETE FROM korva_fis.bem WHERE id_bem = v_bem.id_bem;
        ELSIF v_ordem = 1 AND p_codigo_inicial IS NOT NULL THEN
            UPDATE korva_fis.bem SET codigo_bem = p_codigo_inicial WHERE id_bem = v_bem.id_bem;
        END IF;
    END LOOP;

    WHILE v_ordem < v_total LOOP
        v_ordem := v_ordem + 1;
        v_codigo := CASE WHEN v_ordem = 1 AND p_codigo_inicial IS NOT NULL THEN p_codigo_inicial
                         ELSE pkg_item_entrada.proximo_codigo_bem() END;
        INSERT INTO korva_fis.bem (id_bem, codigo_bem, codigo_empresa, sequencial_item_entrada)
        VALUES (nextval('korva_fis.sq_bem'), v_codigo, v_empresa, p_sequencial_item_entrada);
    END LOOP;

    UPDATE korva_fis.bem b
       SET descricao = v_item.descricao_bem, complemento = v_item.complemento_bem,
           id_categoria = v_item.id_categoria_bem, id_marca_bem = v_item.id_marca_bem,
           id_modelo_bem = v_item.id_modelo_bem, valor_aquisicao = v_item.valor_unitario_item,
           valor_base_depreciacao = v_item.valor_base_depreciacao_bem,
           valor_depreciacao_acumulada = v_item.valor_depreciacao_acumulada, vida_util = v_item.vida_util_bem,
           taxa_depreciacao = v_item.taxa_depreciacao_bem, codigo_objeto_custo = v_item.codigo_objeto_custo_bem,
           id_local = v_item.id_local_bem, responsavel = v_item.responsavel_bem,
           observacao_local = v_item.observacao_local_bem, valor_base_ciap = v_item.valor_base_ciap_bem,
           credita_pis = v_item.credita_pis, aliquota_pis = v_item.aliquota_pis,
           credita_cofins = v_item.credita_cofins, aliquota_cofins = v_item.aliquota_cofins,
           numero_parcela_ciap = v_item.numero_parcela_ciap_bem, valor_original_ciap = v_item.valor_original_ciap_bem,
           id_agregado = v_item.id_agregado
     WHERE b.sequencial_item_entrada = p_sequencial_item_entrada;

    INSERT INTO korva_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada, id_bem)
    SELECT nextval('korva_mat.sq_item_entrada_bem'), p_sequencial_item_entrada, b.id_bem
      FROM korva_fis.bem b
     WHERE b.sequencial_item_entrada = p_sequencial_item_entrada
       AND NOT EXISTS (SELECT 1 FROM korva_mat.item_entrada_bem s WHERE s.id_bem = b.id_bem)
     ORDER BY b.id_bem;
END;
$$;
