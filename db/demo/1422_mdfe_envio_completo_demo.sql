-- The typed manifest the send acts on (1901) with what its text needs of the
-- MDF-e layout: issue data, the loading and unloading municipalities, the
-- NF-e it carries, the traction vehicle and its driver. The payments of the
-- complete manifest 11851 name their paying carrier.

UPDATE korva_fis.mdfe
   SET chave_acesso_digito = coalesce(chave_acesso_digito, 0), data_emissao = coalesce(data_emissao, korva.agora()),
       tipo_ambiente = coalesce(tipo_ambiente, 2), tipo_emitente = coalesce(tipo_emitente, 1),
       tipo_transportador = coalesce(tipo_transportador, 'ETC'), modalidade_transporte = coalesce(modalidade_transporte, 1),
       processo_emissao = coalesce(processo_emissao, 0), processo_emissao_versao = coalesce(processo_emissao_versao, '3.00'),
       uf_carregamento_inicial = coalesce(uf_carregamento_inicial, 'MT'),
       uf_descarregamento_final = coalesce(uf_descarregamento_final, 'GO'),
       total_valor_mercadoria_transp = coalesce(total_valor_mercadoria_transp, 175900.00),
       total_unidade_medida_carga = coalesce(total_unidade_medida_carga, '01'),
       total_peso_bruto_carga = coalesce(total_peso_bruto_carga, 16400.0), tipo_carga = coalesce(tipo_carga, 5),
       produto_predominante = coalesce(produto_predominante, 'Carne bovina resfriada'), cean = coalesce(cean, 'SEM GTIN'),
       cep_inicial = coalesce(cep_inicial, '78005-000'), cep_final = coalesce(cep_final, '74000-000')
 WHERE id_mdfe = 1901;

INSERT INTO korva_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, id_cidade)
SELECT 14221, 1901, 11851 WHERE EXISTS (SELECT 1 FROM korva_fis.mdfe WHERE id_mdfe = 1901)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.mdfe_uf_percurso VALUES (14221, 1901, 'GO') ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id,
                                      id_nota_fiscal)
SELECT 14221, 1901, 3, 11854, 8803 WHERE EXISTS (SELECT 1 FROM korva_fis.mdfe WHERE id_mdfe = 1901)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf)
SELECT 14221, 1901, 'João Batista Moreira', '52998224725' WHERE EXISTS (SELECT 1 FROM korva_fis.mdfe WHERE id_mdfe = 1901)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.mdfe_veiculo (id_mdfe_veiculo, id_mdfe, sequencia, codigo, placa, tara, capacidade_kg,
       capacidade_m3, rntrc, outro_proprietario, tipo_rodado, tipo_carroceria, uf)
SELECT 14221, 1901, 1, 'CAV9', 'QBA1E09', 9500, 32000, 95, '45678901', 0, '03', '02', 'MT'
 WHERE EXISTS (SELECT 1 FROM korva_fis.mdfe WHERE id_mdfe = 1901)
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.entidade (id_entidade, ativa, tipo_entidade, cpf_cnpj, nome, uf) VALUES
    (14221, 1, 'J', '33444555000166', 'Transportes Pantanal Ltda', 'MT')
ON CONFLICT (id_entidade) DO NOTHING;
UPDATE korva_fis.mdfe_pagamento_frete SET id_entidade = coalesce(id_entidade, 14221) WHERE id_mdfe = 11851;
