-- Makes an item's assets under the initial code p_codigo_bem_inicial (the
-- caller took it free) from the values given: one asset per unit of
-- p_quantidade, one serial and plate row each.
CREATE OR REPLACE PROCEDURE pkg_item_entrada.incluir_bem(
    p_sequencial_nota_entrada numeric, p_quantidade numeric, p_sequencial_item_entrada numeric,
    p_descricao_bem varchar, p_complemento_bem varchar, p_id_categoria_bem numeric, p_id_marca_bem numeric,
    p_id_modelo_bem numeric, p_valor_total numeric, p_valor_base_depreciacao_bem numeric,
    p_vida_util_bem numeric, p_taxa_depreciacao_bem numeric, p_valor_depreciacao_acumulada numeric,
    p_codigo_objeto_custo_bem varchar, p_id_local_bem varchar, p_responsavel_bem varchar, p_id_bem numeric,
    p_observacao_local_bem varchar, p_codigo_bem_inicial varchar, p_valor_base_ciap numeric,
    p_credita_pis numeric, p_aliquota_pis numeric, p_credita_cofins numeric, p_aliquota_cofins numeric,
    p_id_agregado varchar, p_numero_parcela_ciap_bem numeric, p_valor_original_ciap_bem numeric)
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE korva_mat.item_entrada
       SET codigo_bem_inicial = nullif(p_codigo_bem_inicial, '')::numeric,
           descricao_bem = nullif(p_descricao_bem, ''), complemento_bem = nullif(p_complemento_bem, ''),
           id_categoria_bem = nullif(p_id_categoria_bem, 0), id_marca_bem = nullif(p_id_marca_bem, 0),
           id_modelo_bem = nullif(p_id_modelo_bem, 0), valor_unitario_item = p_valor_total,
           valor_base_depreciacao_bem = p_valor_base_depreciacao_bem, vida_util_bem = p_vida_util_bem,
           taxa_depreciacao_bem = p_taxa_depreciacao_bem,
           valor_depreciacao_acumulada = p_valor_depreciacao_acumulada,
           codigo_objeto_custo_bem = nullif(p_codigo_objeto_custo_bem, '')::numeric,
           id_local_bem = nullif(p_id_local_bem, '')::numeric, responsavel_bem = nullif(p_responsavel_bem, ''),
           observacao_local_bem = nullif(p_observacao_local_bem, ''), valor_base_ciap_bem = p_valor_base_ciap,
           numero_parcela_ciap_bem = nullif(p_numero_parcela_ciap_bem, 0),
           valor_original_ciap_bem = p_valor_original_ciap_bem, id_agregado = nullif(p_id_agregado, '')::numeric
     WHERE sequencial_item_entrada = p_sequencial_item_entrada;
    CALL pkg_item_entrada.grava_bens_item(p_sequencial_item_entrada, p_quantidade,
                                          nullif(p_codigo_bem_inicial, '')::numeric);
END;
$$;
