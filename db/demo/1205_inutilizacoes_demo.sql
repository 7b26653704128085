-- Voided number ranges: NF-e of series 1 (one of entry documents), one NFS-e
-- range of the company's NFS-e series, and CT-e ranges of the company's own
-- transporter (entity 1205, the company's CNPJ), so both voiding dialogs open
-- with their lists.
UPDATE korva_ven.parametros SET serie_nfse = '900' WHERE codigo_empresa = 1 AND serie_nfse IS NULL;

INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, cpf_cnpj, nome, uf) VALUES
    (1205, 1, 1205, '11222333000181', 'Serra Azul Transportes', 'MT')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade,
                                      gerar_conhecimento_transporte) VALUES
    (1205, 'Serra Azul Transportes', 1205, 1)
ON CONFLICT (sequencial_transportadora) DO NOTHING;

INSERT INTO korva_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, data_criacao,
        usuario_criacao, motivo, codigo_empresa, numero_protocolo, indicador_operacao) VALUES
    (1205, '1', 1500, 1502, korva.agora() - INTERVAL '20 days', 'SUPERVISOR',
     'Numeracao pulada por falha do sistema emissor', 1, '151240000001205', 1),
    (1206, '1', 1610, 1610, korva.agora() - INTERVAL '9 days', 'SUPERVISOR',
     'Nota de entrada nao emitida por desistencia do fornecedor', 1, '151240000001206', 0),
    (1207, '900', 40, 41, korva.agora() - INTERVAL '3 days', 'SUPERVISOR',
     'Notas de servico canceladas antes da emissao', 1, '151240000001207', 1)
ON CONFLICT (id_inutilizacao_nfe) DO NOTHING;

INSERT INTO korva_fis.cte_inutilizacao (id_cte_inutilizacao, serie, numero_inicial, numero_final, data_criacao,
        usuario_criacao, motivo, codigo_empresa, numero_protocolo, id_entidade_emit) VALUES
    (1208, '1', 300, 305, korva.agora() - INTERVAL '15 days', 'SUPERVISOR',
     'Conhecimentos perdidos na troca de servidor', 1, '151240000001208', 1205),
    (1209, '1', 410, 410, korva.agora() - INTERVAL '2 days', 'SUPERVISOR',
     'Conhecimento nao emitido por cancelamento da carga', 1, '151240000001209', 1205)
ON CONFLICT (id_cte_inutilizacao) DO NOTHING;

-- The sequences go past the demo rows.
DO $$
BEGIN
    PERFORM setval('korva_mat.sq_inutilizacao_nfe',
                   greatest(1209, (SELECT max(id_inutilizacao_nfe) FROM korva_mat.inutilizacao_nfe))::bigint);
    PERFORM setval('korva_fis.sq_cte_inutilizacao',
                   greatest(1209, (SELECT max(id_cte_inutilizacao) FROM korva_fis.cte_inutilizacao))::bigint);
END
$$;
