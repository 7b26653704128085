-- Records a recipient manifest event for one key. The reply text is the
-- session setting korva.mde_resposta when set (tests answer as the tax
-- authority through it).
CREATE OR REPLACE FUNCTION pkg_mde.manifesto_mde_individual(pv_manifesto_tipo text, pv_tipo_consulta text,
                                                            pv_chave text, pv_codigo_empresa text,
                                                            pv_justificativa text)
RETURNS void
LANGUAGE sql AS $$
    INSERT INTO korva_nfe.historico_manifesto (id_historico_manifesto, chave, evento, data_evento, retorno,
                                               usuario, justificativa)
    VALUES (nextval('korva_nfe.sq_historico_manifesto'), pv_chave, pv_manifesto_tipo, korva.agora(),
            coalesce(nullif(current_setting('korva.mde_resposta', true), ''),
                     'Evento registrado e vinculado a NF-e'),
            korva.usuario(), pv_justificativa)
$$;
